/*
 * Works out a lap's words, the runner's speed and the final score, keeping no state between calls.
 * `drawWords` picks from the descriptor's banks and hands each word to `inLetterCase`; the others
 * are plain calculations on their arguments.
 */
#include "games/puzzles/race/rules/CorridaRules.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "engine/Random.h"
#include "training/level/Scoring.h"

namespace solvira {

// From a delay of 3 s, 10 endless laps leave 2 s; 20 laps would leave 1 s, but the floor holds it
// at 1.5 s.
double InfiniteTerms::shorten(double obstacleDelay) const {
    return std::max(obstacleDelay - infintyLevelObstacleTime(), obstacleDelay / 2);
}

QString inLetterCase(const QString& word, Padrao pattern, Random& random) {
    constexpr double kCapitalChance = 0.5;
    QString cased = word.toLower();
    if (pattern == Padrao::Minusculas) return cased;
    for (qsizetype i = 0; i < cased.size(); ++i) {
        const bool capital = i == 0 || (pattern == Padrao::Mesclado && random.chance(kCapitalChance));
        if (capital && cased[i] != u'i') cased[i] = cased[i].toUpper();
    }
    return cased;
}

QStringList drawWords(const CorridaLevelDescriptor& design, int level, InfiniteTerms infinite, int count,
                      Random& random) {
    const CorridaLevel& row = design.row(level);
    // A row without variance keeps one word length in endless laps too. For a size of 5 and a
    // variance of 2, three laps won raise the longest word to 6 and the spread to 3.
    const int spread = row.wordSizeVariance == 0 ? 0 : row.wordSizeVariance + infinite.infinityLevelwordSizeVariance();
    QStringList words;
    while (words.size() < count) {
        const QStringList& bank =
            design.bank(row.wordSize + infinite.infinityLevelwordSize() - random.range(0, spread));
        // The words already listed may carry capitals, so the lower-case bank word is compared
        // without case.
        QString word = random.pick(bank);
        while (words.contains(word, Qt::CaseInsensitive)) word = random.pick(bank);
        words.append(inLetterCase(word, row.lettersPattern, random));
    }
    return words;
}

// The comparison minds case and stops at the shorter text: "cast" against "casa" gives "cas".
QString commonPrefix(const QString& typed, const QString& word) {
    return typed.left(std::ranges::mismatch(typed, word).in1 - typed.begin());
}

double nextSpeed(double speed, bool sprint, double step) {
    return std::clamp(speed + step, lowSpeed, sprint ? highSpeed : midSpeed);
}

int corridaScore(const CorridaLevelDescriptor& design, int level, int rightLetters, double elapsedTime) {
    const CorridaLevel& row = design.row(level);
    return truncateToInt(row.baseScore + design.multiplierDif * log3(level) +
                         design.GetScorePerLetter(level) * rightLetters +
                         design.extraTimePenalty * (elapsedTime - row.levelTargetTime));
}

}  // namespace solvira
