/*
 * Loads the sequence game's settings and its level rows from sequence/levels.json, refusing counts
 * below 1, an empty instrument list or a wrong number of levels.
 */
#include "games/puzzles/sequence/ImasLevelsSO.h"

#include "engine/Table.h"
#include "training/difficulty/Nivel.h"

namespace solvira {

ImasLevel ImasLevel::read(const TableValue& row) {
    for (const char* count : {"magnetCount", "startingSequenceSize", "sequenceRounds"}) {
        if (row[count].as<int>() < 1) row[count].fail("must be 1 or more");
    }
    // The braces fill `ImasLevel` by position, so this order must match its fields.
    return {row["magnetCount"],   row["startingSequenceSize"], row["sequenceRounds"],
            row["highlightTime"], row["noteExpectedDelay"],    row["baseScore"],
            row["tempoAMais"]};
}

ImasLevelsSO::ImasLevelsSO() {
    const TableValue file = TableValue::load("sequence/levels.json");
    multiplierDif = file["multiplierDif"];
    chances = file["chances"];
    perChanceBonus = file["perChanceBonus"];
    soundDelay = file["soundDelay"];
    secondsToNotice = file["secondsToNotice"];
    extraTimePenalty = file["extraTimePenalty"];
    rightNoteBonus = file["rightNoteBonus"];
    instruments = file["instruments"].as<QStringList>();
    level = file["level"].list<ImasLevel>();
    // `InstanciarImas` takes ids modulo the instrument count, which therefore cannot be zero.
    if (instruments.isEmpty()) file["instruments"].fail("must not be empty");
    // `ImasManager` indexes these rows by the saved level without a bounds check.
    if (level.size() != kLastLevel) file["level"].fail("must hold 36 rows");
}

}  // namespace solvira
