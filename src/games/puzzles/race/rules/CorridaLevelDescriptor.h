#pragma once

#include <QStringList>
#include <array>
#include <vector>

#include "training/difficulty/Nivel.h"

namespace solvira {

/// The letter case of a level's words: "casa", "Casa" or "CaSa".
enum class Padrao { Minusculas, PrimeiraMaiscula, Mesclado };

struct CorridaLevel {
    int wordSize = 1;
    /// A word is up to `wordSizeVariance` - 1 letters shorter than `wordSize`.
    int wordSizeVariance = 0;
    Padrao lettersPattern = Padrao::Minusculas;
    double baseScore = 0;
    double levelTargetTime = 0;
    double tempoAMais = 0;

    static Nivel getDif(Padrao pattern) { return static_cast<Nivel>(pattern); }
    Nivel nivelCorrida() const { return getDif(lettersPattern); }
    double GetTimePerWordMultiplier() const { return timeMultiplierOf(nivelCorrida()); }
    /// Tells the adaptive difficulty which band this row belongs to.
    void MandaValoresDificuldade() const;
};

/// The timing of the levels up to the index `maxLevel`.
struct CorridaTimePerLevel {
    int maxLevel = 0;
    double timePerLetter = 1.5;
    double baseTimePerObstacle = 2;
    /// The clock's seconds for each second of obstacles.
    double timeMultiplier = 1.8;
};

/// The race's levels with the words of one language. Levels are indexes; one beyond the table means its last row.
struct CorridaLevelDescriptor {
    static constexpr int kLongestWord = 9;

    double upperCaseTimeMultiplier = 1;
    std::vector<CorridaLevel> levels;
    std::vector<CorridaTimePerLevel> timePerLevelRange;
    int obstacleCount = 5;
    double extraTimePenalty = 0;
    double multiplierDif = 0;
    double scorePerLower = 0;
    double scorePerFirstUp = 0;
    double scorePerMixed = 0;
    /// From `oneWords` to `nineWords`.
    std::array<QStringList, kLongestWord> banks;

    /// Reads race/levels.json and a file of word banks.
    static CorridaLevelDescriptor load(const QString& wordsFile);

    int lastIndex() const { return static_cast<int>(levels.size()) - 1; }
    const CorridaLevel& row(int level) const;
    /// The words of this many letters, or of the nearest length that has a bank.
    const QStringList& bank(int letters) const;

    /// Seconds from one obstacle to the next.
    double GetObstacleDelay(int level) const;
    /// Seconds on the clock at the start of a lap.
    double GetTrainingTime(int level) const;
    double GetScorePerLetter(int level) const;

private:
    const CorridaTimePerLevel& range(int level) const;
};

/// Each language's tables, for `table<CorridaTablesPt>()` and `table<CorridaTablesEn>()`: a race reads only those of
/// the language it is played in.
struct CorridaTablesPt {
    CorridaLevelDescriptor levelDesign = CorridaLevelDescriptor::load("race/words-pt.json");
};
struct CorridaTablesEn {
    CorridaLevelDescriptor levelDesign = CorridaLevelDescriptor::load("race/words-en.json");
};

}  // namespace solvira
