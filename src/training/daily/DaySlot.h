#pragma once

#include <QString>
#include <vector>

#include "training/daily/DesafiosSO.h"

namespace solvira {

/// The score and the level of each round played in a slot, in order. Kept in memory only.
struct DataSlots {
    std::vector<int> pontuacaoSlot;
    std::vector<int> dificuldadeSlot;
};

/// One of the day's challenges.
struct DaySlot {
    DesafiosClass* desafioAtivo = nullptr;  ///< its row; never null once the day logic has run
    QString challengeType;                  ///< the row's type name
    int timesDone = 0;
    double progressTarget = 0;
    DataSlots dataSlots;

    bool active() const { return desafioAtivo->active; }
};

}  // namespace solvira
