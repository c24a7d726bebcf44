#include "engine/FrameLoop.h"

#include <QScopedValueRollback>

#include "engine/World.h"

namespace solvira {

void FrameLoop::updateCurrentTime(int milliseconds) {
    // A nested event loop inside a frame must not begin another.
    if (stepping_ || milliseconds <= previous_) return;
    const QScopedValueRollback stepping(stepping_, true);
    world().step(milliseconds - std::exchange(previous_, milliseconds));
}

}  // namespace solvira
