#pragma once

#include "games/puzzles/origami/GameManagerOrigami.h"
#include "support/GameTest.h"
#include "support/OlderPlayer.h"

namespace solvira {

/// Plays the origami game by touch, at an older player's pace.
class OrigamiBot : public GameTest {
protected:
    OrigamiBot() : GameTest(Jogo::Origami) {}

    GameManagerOrigami& manager() { return component<GameManagerOrigami>(); }
    OrigamiBoard& board() { return component<OrigamiBoard>(); }

    /// Reads what the guide says, and waits until the board is full, at rest and open to chains.
    void awaitBoard();
    /// The middle of a slot, on the screen.
    QPointF pointOf(int slot);
    /// Takes 2.5 s to find the longest chain of at most so many figures, and draws it.
    void playChain(int longest);
    /// Plays chains until the level has ended.
    void playToTheEnd(int longestChain = 5);
    /// Plays as an older player: a second to take in the board at rest, then the longest chain of at most five with
    /// 1.5 s for each figure. A slip lifts the finger one figure early.
    void playChainSlowly(Slips& slips);
    /// Lets time pass, quickly, until the level has ended.
    void idleToTheEnd();
};

}  // namespace solvira
