/*
 * Turns a game's saved levels into the numbers of the progress report. loadData picks the save
 * record by gameID, and a shared template puts the highest level first and the report averages
 * after it. An ID that matches no branch gives all zeros.
 */
#include "training/reports/HabilidadeTrabalhada.h"

#include "core/save/GamesWrapper.h"
#include "engine/Table.h"

namespace solvira {
namespace {

template <class Record>
HabilidadeTrabalhada::Values valuesOf(const Record& record, int highest = GameRecord::kLevels) {
    // The clamp bounds the loop below: a highest level of 3 reads levels[0] and levels[1], while 0
    // or 1 reads none.
    const int faseMaisAlta = std::clamp(record.highestLevel, 0, highest);
    QStringList reports;
    for (int index = 0; index < faseMaisAlta - 1; ++index) reports.append(record.levels[index].report);

    HabilidadeTrabalhada::Values values{static_cast<double>(faseMaisAlta)};
    std::ranges::copy(averageReportFields(reports), values.begin() + 1);
    return values;
}

}  // namespace

HabilidadeTrabalhada::Values HabilidadeTrabalhada::loadData(const GamesWrapper& save) const {
    if (gameID == "Gatinhos") return valuesOf(save.gatinhos);
    if (gameID == "Corrida") return valuesOf(save.corrida);
    if (gameID == "Mercado") return valuesOf(save.mercado);
    // The garden counts past its last level once that is won.
    if (gameID == "Jardim") return valuesOf(save.jardim, GameRecord::kLevels + 1);
    return {};
}

HabilidadeTrabalhada HabilidadeTrabalhada::read(const TableValue& row) {
    const HabilidadeTrabalhada game{row["gameID"], row["textoLabel"].as<QStringList>(), row["imgBottom"]};
    // The report screen pairs keys with values by position, so a sixth key would index past the
    // five values.
    if (game.textoLabel.size() > 1 + kReportFields) row["textoLabel"].fail("names more values than a report holds");
    return game;
}

}  // namespace solvira
