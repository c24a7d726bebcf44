/*
 * Turns chain lengths, level and time used into a score and stars.
 */
#include "games/puzzles/origami/OrigamiScore.h"

#include "engine/Numbers.h"
#include "training/level/Scoring.h"

namespace solvira {

void OrigamiCombos::count(int chainLength) {
    // The longer length is tested first, so a chain of 7 counts once, as combo7x.
    if (chainLength >= 7) {
        ++combo7x;
    } else if (chainLength >= 5) {
        ++combo5x;
    }
}

int origamiScore(const OrigamiScoring& scoring, int level, int secondsUsed, const OrigamiCombos& combos) {
    return truncateToInt(scoring.baseMatch + scoring.bonusTempo * secondsUsed + scoring.bonus5x * combos.combo5x +
                         scoring.bonus7x * combos.combo7x + scoring.baseScore +
                         scoring.multDificuldade * truncateToInt(log3(level)));
}

int origamiStars(int tempoLimite, int secondsUsed) {
    // Whole-number division: with a limit of 100, 32 seconds earn 3 stars and 33 earn 2.
    if (secondsUsed < tempoLimite / 3) return 3;
    return secondsUsed < tempoLimite / 2 ? 2 : 1;
}

}  // namespace solvira
