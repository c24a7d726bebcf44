#pragma once

#include <QStringList>
#include <array>

#include "training/reports/ReportRules.h"

namespace solvira {

class TableValue;
struct GamesWrapper;

/// One game of the progress report (data/reports/games.json).
struct HabilidadeTrabalhada {
    QString gameID;
    /// The phrase keys of its statistics: the highest level, then one for each field of its level reports. A word in
    /// the key ("Fase", "Uso", "Tempo", "Estrelas") says how the value is written; one with no such word is left out.
    QStringList textoLabel;
    QString imgBottom;

    /// The highest level, then the averages of the report fields over the levels passed.
    using Values = std::array<double, 1 + kReportFields>;
    Values loadData(const GamesWrapper& save) const;

    static HabilidadeTrabalhada read(const TableValue& row);
};

}  // namespace solvira
