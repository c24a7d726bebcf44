/*
 * Prices each use by its position in one list, with the number of uses so far as the index.
 */
#include "training/level/coins/Cost.h"

#include <algorithm>
#include <utility>

namespace solvira {

Cost::Cost(std::vector<int> prices, int useLimit, int freeUses, bool unlimitedUse)
    : costsList_(std::move(prices)), useLimit_(useLimit), unlimitedUse_(unlimitedUse) {
    // Free uses become zeros at the front: prices {10, 20} with two free uses give {0, 0, 10, 20}.
    if (freeUses > 0) costsList_.insert(costsList_.begin(), freeUses, 0);
}

int Cost::CurrentCost() const {
    if (costsList_.empty()) return 0;
    // The index stops at the last entry, so in that example the fifth use costs 20 again.
    return costsList_[std::min<std::size_t>(numUses_, costsList_.size() - 1)];
}

void Cost::setLimit(int useLimit, bool unlimitedUse) {
    useLimit_ = useLimit;
    unlimitedUse_ = unlimitedUse;
}

Cost FixedCost(int cost, int useLimit, int freeUses, bool unlimitedUse) {
    return Cost({cost}, useLimit, freeUses, unlimitedUse);
}

Cost VariableCost(std::vector<int> costsList, int useLimit, int freeUses, bool unlimitedUse) {
    return Cost(std::move(costsList), useLimit, freeUses, unlimitedUse);
}

}  // namespace solvira
