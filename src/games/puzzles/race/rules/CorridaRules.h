#pragma once

#include "games/puzzles/race/rules/CorridaLevelDescriptor.h"

namespace solvira {

class Random;

// The runner's speeds, in world units a second.
inline constexpr double lowSpeed = 0.2;
inline constexpr double midSpeed = 0.5;
inline constexpr double highSpeed = 1;

/// How much harder than the last level an endless lap is. All zero in the numbered levels.
struct InfiniteTerms {
    /// The endless laps won so far.
    int infinityDifficult = 0;

    int infinityLevelwordSize() const { return infinityDifficult / 3; }
    int infinityLevelwordSizeVariance() const { return infinityDifficult / 3; }
    int infintyLevelObstacleTime() const { return infinityDifficult / 10; }
    /// What is left of the seconds between obstacles; never less than half of them.
    double shorten(double obstacleDelay) const;
};

/// A bank word in the pattern's case. An "i" is never made a capital, which could pass for an "l".
QString inLetterCase(const QString& word, Padrao pattern, Random& random);

/// `count` different words for a level; `count` is at most a lap's words.
QStringList drawWords(const CorridaLevelDescriptor& design, int level, InfiniteTerms infinite, int count,
                      Random& random);

/// The start of `typed` that agrees with `word`.
QString commonPrefix(const QString& typed, const QString& word);

/// The speed after `step` seconds: it rises by one unit a second, and falls at once.
double nextSpeed(double speed, bool sprint, double step);

/// `elapsedTime` is minus the lap's length, so that a longer lap scores less.
int corridaScore(const CorridaLevelDescriptor& design, int level, int rightLetters, double elapsedTime);

}  // namespace solvira
