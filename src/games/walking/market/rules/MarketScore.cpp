/*
 * Turns the tally of a visit into points and stars. Gains and losses are summed as floats and
 * truncated separately, so the score may differ by one from the difference of the two totals: 10.5
 * - 2.7 gives 7, beside totals of 10 and 2.
 */
#include "games/walking/market/rules/MarketScore.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "training/level/Scoring.h"

namespace solvira {

MarketScore marketScore(const ScoreConstants& constants, const VisitTally& visit) {
    const auto forLevel = static_cast<float>(log3(visit.level) * constants.multiplierDif + constants.baseScore);
    const float earned = constants.groupedProductBonus * visit.groupedProductsAmount + forLevel;

    // Only time over the allowance costs: 5 lines at 10 seconds allow 50, so 62 counts as 12 and
    // 40 as 0.
    const float extraTime = std::max(visit.elapsedTime - constants.expectedTimePerItem * visit.productsAmount, 0.0f);
    const float lost = visit.wrongProductsAmount * constants.wrongProductPenalty +
                       visit.missedProductsAmount * constants.missedProductPenalty +
                       visit.listViewCount * constants.listViewPenalty + extraTime * constants.extraTimePenalty;

    return {truncateToInt(earned - lost), truncateToInt(earned), truncateToInt(lost)};
}

int marketStars(const VisitTally& visit) {
    // Missed products lower the score but not the stars.
    if (visit.listViewCount > 0) return 1;
    return visit.wrongProductsAmount > 0 ? 2 : 3;
}

}  // namespace solvira
