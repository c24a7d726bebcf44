#pragma once

#include <vector>

#include "training/daily/DaySlot.h"

namespace solvira {

class Random;
struct DificuldadeSO;
struct TreinoDiarioData;

/// Makes the day's slots from the challenge table, and keeps them in the day's record.
class DaySet {
public:
    struct Options {
        std::vector<ChallengeType> desafioManual;  ///< types for the first slots; the others are drawn
        bool firstRunSet = false;                  ///< play the first two rows, and keep the draw for afterwards
        bool shortChallenges = false;              ///< two rounds each, whatever the band
    };

    DaySet(DesafiosSO& table, DificuldadeSO& dificuldades, TreinoDiarioData& record, Random& random)
        : table_(table), dificuldades_(dificuldades), record_(record), random_(random) {}

    /// Draws a new set and writes it into the record.
    std::vector<DaySlot> draw(const Options& options);
    /// The set that the record holds. A stored row that the table lacks is replaced by a drawn one.
    std::vector<DaySlot> reload();

private:
    std::vector<int> chooseRows(const std::vector<ChallengeType>& desafioManual);
    int GetDesafio(ChallengeType type, const std::vector<int>& drawn);
    std::vector<DesafiosClass*> setFirstChallenges();
    QString settleBand(const DesafiosClass& row);
    void padRecord();

    DesafiosSO& table_;
    DificuldadeSO& dificuldades_;
    TreinoDiarioData& record_;
    Random& random_;
};

}  // namespace solvira
