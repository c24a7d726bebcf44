#pragma once

#include <functional>

#include "engine/Component.h"
#include "games/walking/market/rules/ClockMarks.h"

namespace solvira {

/// Calls `call` on the component of a countdown of `most` seconds, `left` to go, when its display next changes:
/// quietly for a new second or a step of its ring, which only change what is shown, and in full for the end, which
/// sets the level going.
inline RoutineHandle wakeAtNextMark(Component& clock, double left, double most, double textOffset,
                                    std::function<void()> call) {
    const double mark = nextClockMark(left, most, textOffset);
    const double delay = left - mark + kPastTheMark;
    return mark > 0 ? clock.invokeQuietlyAfter(delay, std::move(call)) : clock.invokeAfter(delay, std::move(call));
}

}  // namespace solvira
