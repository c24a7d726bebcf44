#pragma once

#include <algorithm>
#include <cmath>

namespace solvira {

/// An alarm rings this long after a countdown has crossed a mark, so that it reads the other side.
inline constexpr double kPastTheMark = 1e-3;

/// The time left at which a countdown of `most` seconds next shows something else, so that it may sleep until then:
/// its text at every whole second plus `textOffset` (a half for a text that rounds, 0 for one that truncates), its ring
/// at each of the 120 steps that it draws, and the end at 0.
inline double nextClockMark(double left, double most, double textOffset) {
    constexpr double kRingSteps = 120;
    const double text = std::ceil(left - textOffset) - 1 + textOffset;
    const double ringStep = most / kRingSteps;
    const double ring = ringStep > 0 ? (std::ceil(left / ringStep) - 1) * ringStep : 0;
    return std::max({text, ring, 0.0});
}

}  // namespace solvira
