#pragma once

#include <QString>

#include <vector>

namespace solvira {

/// One month of moods.
struct HumorStruct {
    QString mes;         ///< "MM/yy".
    QString humorSalvo;  ///< One "day-choice/HH:mm," per recorded day.
};

/// The mood log.
struct HumorData {
    bool dirty = false;
    std::vector<HumorStruct> humorSalvo;

    /// Records today's mood, unless today already has one.
    void AddHumor(int escolha);
};

}  // namespace solvira
