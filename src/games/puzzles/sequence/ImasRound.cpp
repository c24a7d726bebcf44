/*
 * Lays out the notes of one level and judges the player's presses against them. The constructor
 * fixes the whole list; press() then moves the position and the sequence number, and score() reads
 * the totals that press() has gathered.
 */
#include "games/puzzles/sequence/ImasRound.h"

#include <numeric>

#include "engine/Numbers.h"
#include "engine/Random.h"
#include "training/level/Scoring.h"

namespace solvira {

ImasRound::ImasRound(const ImasLevel& row, Random& random) : row_(row), notes_(row.magnetCount) {
    std::iota(notes_.begin(), notes_.end(), 0);
    // The last sequence has startingSequenceSize + sequenceRounds - 1 notes, so the list always
    // covers it: 3 and 5 give at least 8 notes, of which 7 are asked.
    while (std::ssize(notes_) < row.startingSequenceSize + row.sequenceRounds) {
        const int repeat = notes_[random.range(0, static_cast<int>(notes_.size()) - 1)];
        notes_.push_back(repeat);
    }
}

ImasRound::Outcome ImasRound::press(int magnet) {
    if (magnet != nextNote()) {
        ++totalWrongNotes;
        currentMagnet = 0;
        return Outcome::Wrong;
    }
    ++totalRightNotes;
    if (++currentMagnet < currentsequenceSize()) return Outcome::Right;
    currentMagnet = 0;
    if (sequenciaAtual == row_.sequenceRounds) return Outcome::LevelDone;
    ++sequenciaAtual;
    return Outcome::SequenceDone;
}

int ImasRound::score(const ImasLevelsSO& table, int level, int remainingChances, double elapsedTime) const {
    // Below zero when the player beats the expected time, and the penalty term then changes sign.
    const double extraTime = elapsedTime - row_.noteExpectedDelay * row_.noteCount();
    return truncateToInt(table.rightNoteBonus * totalRightNotes + table.perChanceBonus * remainingChances +
                         table.multiplierDif * log3(level) + row_.baseScore - table.extraTimePenalty * extraTime);
}

}  // namespace solvira
