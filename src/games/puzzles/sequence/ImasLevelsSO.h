#pragma once

#include <QStringList>
#include <vector>

namespace solvira {

class TableValue;

/// One level of the sequence game. Times are seconds.
struct ImasLevel {
    int magnetCount = 1;
    int startingSequenceSize = 1;
    int sequenceRounds = 1;
    double highlightTime = 0.5;
    double noteExpectedDelay = 0;
    int baseScore = 0;
    /// Time that the adaptive rule allows on top of the answers.
    double tempoAMais = 0;

    /// The notes of all its sequences together.
    int noteCount() const { return sequenceRounds * (sequenceRounds + 2 * startingSequenceSize - 1) / 2; }

    static ImasLevel read(const TableValue& row);
};

/// data/sequence/levels.json.
struct ImasLevelsSO {
    ImasLevelsSO();

    double multiplierDif;
    int chances;
    double perChanceBonus;
    double soundDelay;
    /// How long the board is in view, uncovered, before the first note of a round.
    double secondsToNotice;
    double extraTimePenalty;
    double rightNoteBonus;
    /// Each names a picture, a sound and a phrase.
    QStringList instruments;
    std::vector<ImasLevel> level;
};

}  // namespace solvira
