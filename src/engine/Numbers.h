#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace solvira {

/// Drops the fraction. A value beyond int's range gives the nearest limit, and not-a-number gives 0.
inline int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// The nearest whole number, with halves going to the even neighbour.
inline int roundToInt(double value) {
    return truncateToInt(std::nearbyint(value));
}

}  // namespace solvira
