#pragma once

#include <vector>

namespace solvira {

/// The price model of a special action: free uses first, then the listed prices, the last of which stays.
class Cost {
public:
    /// `useLimit` counts free and paid uses together.
    Cost(std::vector<int> prices, int useLimit, int freeUses, bool unlimitedUse);

    /// The price of the next use.
    int CurrentCost() const;
    int NumUses() const { return numUses_; }
    bool CheckUsable() const { return unlimitedUse_ || numUses_ < useLimit_; }
    void CountNewUse() { ++numUses_; }

    /// Changes the limit and keeps the uses counted so far.
    void setLimit(int useLimit, bool unlimitedUse);

private:
    std::vector<int> costsList_;
    int useLimit_;
    bool unlimitedUse_;
    int numUses_ = 0;
};

/// One price for every paid use.
Cost FixedCost(int cost, int useLimit, int freeUses, bool unlimitedUse);

/// A price per paid use.
Cost VariableCost(std::vector<int> costsList, int useLimit, int freeUses, bool unlimitedUse);

}  // namespace solvira
