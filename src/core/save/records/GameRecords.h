/*
 * Defines the per-level results of the games and one record type per shape of result. Each
 * `SetData` packs its arguments into a level and passes it to `store`, which checks the index,
 * overwrites the entry and marks the record as changed.
 */
#pragma once

#include "core/save/records/GameRecord.h"

#include <QString>

namespace solvira {

/// A level with one result. Origami and the race keep their best score, not a time, in `bestTime`.
struct TimedLevelData {
    float bestTime = 0;
    int stars = 0;
    QString report;
};

// Filled by position in `SetData`: score and stars are both `int`, so swapping these fields would
// still compile and mix them up.
struct ScoredLevelData {
    float bestTime = 0;
    int bestScore = 0;
    int stars = 0;
    QString report;
};

struct JardimLevelData {
    float bestTime = 0;
    int bestMoves = 0;
    int bestScore = 0;
    int stars = 0;
    QString report;
};

struct RostosLevelData {
    float bestTime = 0;
    int bestScore = 0;
    float bestUnmaskPercent = 0;
    int stars = 0;
    QString report;
};

struct TimedGameData : LevelRecords<TimedLevelData> {
    void SetData(int index, float time, int stars, const QString& report) { store(index, {time, stars, report}); }
};

struct ScoredGameData : LevelRecords<ScoredLevelData> {
    // Turns on the log lines that the base class writes when a highest level is set.
    ScoredGameData() { logsProgress_ = true; }
    void SetData(int index, float time, int bestScore, int stars, const QString& report) {
        store(index, {time, bestScore, stars, report});
    }
};

struct JardimGameData : LevelRecords<JardimLevelData> {
    void SetData(int index, int moves, int time, int stars, const QString& report, int pontos) {
        // The arguments arrive in another order than the fields: moves come before time, and the
        // points come last. The cast is needed because braces reject a narrowing from `int` to
        // `float`.
        store(index, {static_cast<float>(time), moves, pontos, stars, report});
    }
};

struct RostosGameData : LevelRecords<RostosLevelData> {
    RostosGameData() { logsProgress_ = true; }
    void SetData(int index, float time, int bestScore, float unmaskPercent, int stars, const QString& report) {
        store(index, {time, bestScore, unmaskPercent, stars, report});
    }
};

using CorridaLevelData = TimedLevelData;
using MercadoLevelData = TimedLevelData;
using GatinhosLevelData = TimedLevelData;
using OrigamiLevelData = TimedLevelData;
using ImasLevelData = ScoredLevelData;
using ContadorLevelData = ScoredLevelData;

using CorridaGameData = TimedGameData;
using MercadoGameData = TimedGameData;
using GatinhosGameData = TimedGameData;
using OrigamiGameData = TimedGameData;
using ImasGameData = ScoredGameData;
using ContadorGameData = ScoredGameData;

}  // namespace solvira
