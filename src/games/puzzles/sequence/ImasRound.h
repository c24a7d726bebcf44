#pragma once

#include <vector>

#include "games/puzzles/sequence/ImasLevelsSO.h"

namespace solvira {

class Random;

/// The notes of one level and the player's way through them. A note is a magnet's id.
class ImasRound {
public:
    enum class Outcome { Right, SequenceDone, LevelDone, Wrong };

    /// The notes are the board's magnets in the order of their ids, and after those random repeats.
    ImasRound(const ImasLevel& row, Random& random);

    /// The sequence to repeat now; each is the one before with one more note.
    std::vector<int> listSequencia() const { return {notes_.begin(), notes_.begin() + currentsequenceSize()}; }
    int nextNote() const { return notes_[currentMagnet]; }

    /// A wrong note sends the player back to the first note of the same sequence.
    Outcome press(int magnet);

    int score(const ImasLevelsSO& table, int level, int remainingChances, double elapsedTime) const;

    /// The number of the sequence, from 1, and how many of its notes have been answered.
    int sequenciaAtual = 1;
    int currentMagnet = 0;
    int totalRightNotes = 0;
    int totalWrongNotes = 0;

private:
    int currentsequenceSize() const { return row_.startingSequenceSize + sequenciaAtual - 1; }

    ImasLevel row_;
    std::vector<int> notes_;
};

/// How many replays a level sells.
constexpr int replayLimit(int level) {
    return (level + 2) / 10;
}

}  // namespace solvira
