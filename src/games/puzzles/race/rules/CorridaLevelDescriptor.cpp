/*
 * Reads the race's level table and one language's word banks, then answers what a level asks of
 * the player: word length, seconds per obstacle, clock and points per letter. `load` checks row
 * counts, patterns and spellings at the start, so the lookups only clamp their index. The timings
 * build on each other: `GetTrainingTime` multiplies `GetObstacleDelay`, which joins a level's row
 * with its timing range.
 */
#include "games/puzzles/race/rules/CorridaLevelDescriptor.h"

#include <QRegularExpression>
#include <algorithm>

#include "engine/Table.h"
#include "training/difficulty/DificuldadeManager.h"

namespace solvira {
namespace {

// A bank's position is its word length minus one; `load` and `bank` both count on this order.
constexpr std::array kBankNames{"oneWords", "twoWords",   "threeWords", "fourWords", "fiveWords",
                                "sixWords", "sevenWords", "eightWords", "nineWords"};

// The position found is cast straight to `Padrao`, so the names must stand in the enum's order:
// "Mesclado" is at 2, as is `Padrao::Mesclado`.
Padrao readPattern(const TableValue& value) {
    const QStringList names{"Minusculas", "PrimeiraMaiscula", "Mesclado"};
    const qsizetype index = names.indexOf(value.as<QString>());
    if (index < 0) value.fail("must be one of " + names.join(", "));
    return static_cast<Padrao>(index);
}

CorridaLevel readLevel(const TableValue& row) {
    return {row["wordSize"],  row["wordSizeVariance"], readPattern(row["lettersPattern"]),
            row["baseScore"], row["levelTargetTime"],  row.valueOr("tempoAMais", 0.0)};
}

CorridaTimePerLevel readRange(const TableValue& row) {
    return {row["maxLevel"], row["timePerLetter"], row["baseTimePerObstacle"], row["timeMultiplier"]};
}

// The pattern is anchored at both ends: for 4 letters "casa" passes, while "Casa", "casas" and
// "maçã" fail.
QStringList readBank(const TableValue& value, int letters, int wordsPerLap) {
    QStringList words = value.as<QStringList>();
    const QRegularExpression typable(QString("^[a-z]{%1}$").arg(letters));
    for (const QString& word : std::as_const(words)) {
        if (!typable.match(word).hasMatch()) value.fail(QString("\"%1\" is not %2 of a to z").arg(word).arg(letters));
    }
    // `drawWords` redraws until a word is new to the lap. With fewer different words than a lap
    // needs, that loop might never end, so repeats are refused before the size is checked.
    if (words.removeDuplicates() > 0) value.fail("holds a word twice");
    if (words.size() < wordsPerLap) value.fail("must hold the words of a whole lap");
    return words;
}

}  // namespace

void CorridaLevel::MandaValoresDificuldade() const {
    DificuldadeManager::sendDifficultyValues(GetTimePerWordMultiplier(), tempoAMais, nivelCorrida());
}

CorridaLevelDescriptor CorridaLevelDescriptor::load(const QString& wordsFile) {
    const TableValue file = TableValue::load("race/levels.json");
    CorridaLevelDescriptor design;
    design.upperCaseTimeMultiplier = file["upperCaseTimeMultiplier"];
    design.obstacleCount = file["obstacleCount"];
    design.extraTimePenalty = file["extraTimePenalty"];
    design.multiplierDif = file["multiplierDif"];
    design.scorePerLower = file["scorePerLower"];
    design.scorePerFirstUp = file["scorePerFirstUp"];
    design.scorePerMixed = file["scorePerMixed"];
    for (const TableValue& row : file["levels"].items()) design.levels.push_back(readLevel(row));
    for (const TableValue& row : file["timePerLevelRange"].items()) design.timePerLevelRange.push_back(readRange(row));
    if (design.obstacleCount < 1) file["obstacleCount"].fail("must be 1 or more");
    if (design.levels.size() != kLastLevel) file["levels"].fail("must hold 36 rows");
    if (design.timePerLevelRange.empty()) file["timePerLevelRange"].fail("must hold a range");

    // The banks come after the level table because each must hold at least `obstacleCount` words.
    const TableValue words = TableValue::load(wordsFile);
    for (int index = 0; index < kLongestWord; ++index)
        design.banks[index] = readBank(words[kBankNames[index]], index + 1, design.obstacleCount);
    return design;
}

// A negative level takes the first row. `levels` must not be empty, or the clamp's upper bound
// would fall below its lower one.
const CorridaLevel& CorridaLevelDescriptor::row(int level) const {
    return levels[std::clamp(level, 0, lastIndex())];
}

const QStringList& CorridaLevelDescriptor::bank(int letters) const {
    return banks[std::clamp(letters, 1, kLongestWord) - 1];
}

// The first range that reaches the level wins, so the table must list them by rising `maxLevel`:
// with 5 and 11, level 5 takes the first and level 6 the second. Levels past the last range use
// that one.
const CorridaTimePerLevel& CorridaLevelDescriptor::range(int level) const {
    const int index = std::min(level, lastIndex());
    const auto found = std::ranges::find_if(timePerLevelRange, [&](const auto& r) { return index <= r.maxLevel; });
    return found == timePerLevelRange.end() ? timePerLevelRange.back() : *found;
}

// Capitals stretch only the typing part. At 1.5 s a letter, 4 letters, a factor of 1.2 and 2 s per
// obstacle, this is 1.5 * 4 * 1.2 + 2 = 9.2 s.
double CorridaLevelDescriptor::GetObstacleDelay(int level) const {
    const double caseFactor = row(level).lettersPattern == Padrao::Minusculas ? 1 : upperCaseTimeMultiplier;
    return range(level).timePerLetter * row(level).wordSize * caseFactor + range(level).baseTimePerObstacle;
}

// For a delay of 9.2 s, 5 obstacles and a multiplier of 1.8 the clock starts at 82.8 s.
double CorridaLevelDescriptor::GetTrainingTime(int level) const {
    return range(level).timeMultiplier * GetObstacleDelay(level) * obstacleCount;
}

double CorridaLevelDescriptor::GetScorePerLetter(int level) const {
    if (row(level).lettersPattern == Padrao::Mesclado) return scorePerMixed;
    return row(level).lettersPattern == Padrao::PrimeiraMaiscula ? scorePerFirstUp : scorePerLower;
}

}  // namespace solvira
