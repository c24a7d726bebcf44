#pragma once

#include <cmath>

namespace solvira {

/// The base-3 logarithm by which every game's score grows with the level; 0 for a level below 1.
inline double log3(double level) {
    constexpr double kNudge = 1e-12;  // keeps log3(9) and log3(27) from truncating to 1 and 2
    return level > 1 ? std::log(level) / std::log(3.0) + kNudge : 0;
}

}  // namespace solvira
