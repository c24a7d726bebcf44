#pragma once

#include "games/puzzles/origami/DificuldadeOrigami.h"

namespace solvira {

/// The long chains of a level.
struct OrigamiCombos {
    int combo5x = 0;
    int combo7x = 0;

    /// Counts a collected chain, if it is long enough.
    void count(int chainLength);
};

/// `level` counts from 1.
int origamiScore(const OrigamiScoring& scoring, int level, int secondsUsed, const OrigamiCombos& combos);

/// 3 within a third of the time, 2 within half of it, else 1.
int origamiStars(int tempoLimite, int secondsUsed);

/// The row cuts that a level grants: one, and one more for every ten levels.
constexpr int rowCutsOf(int level) {
    return level / 10 + 1;
}

}  // namespace solvira
