#pragma once

#include "games/puzzles/faces/Emotions.h"
#include "support/GameTest.h"
#include "support/OlderPlayer.h"

namespace solvira {

/// Plays the faces game by touch, at an older player's pace. The shared level flow is tested through it too.
class FacesBot : public GameTest {
protected:
    FacesBot() : GameTest(Jogo::Rostos) {}

    /// Reads the tutorial and waits for the face; on a masked level, stops the uncovering once this share is open.
    void lookAtFace(double share = 0);
    /// Chooses an answer that fits the face so well, and confirms it. With slips, a choice that slips picks another
    /// answer first, which the player then changes before confirming.
    void answer(AnswerMatch match, Slips* slips = nullptr);

    void playRound(AnswerMatch match, double share = 0) {
        lookAtFace(share);
        answer(match);
    }
    ShownResult winLevel(int level, double share = 0) {
        playLevel(level);
        playRound(AnswerMatch::Full, share);
        return awaitResult();
    }

private:
    void tapAfterThinking(const QString& name);
};

}  // namespace solvira
