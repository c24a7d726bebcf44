/*
 * Sets `stopped` at construction and again whenever the time scale reports a change.
 */
#include "engine/GameTime.h"

#include "engine/Time.h"

namespace solvira {

GameTime::GameTime() {
    const auto follow = [this] { stopped = service<Time>().scale() == 0; };
    scaleChange_ = service<Time>().scaleChanged.subscribe(follow);
    follow();
}

}  // namespace solvira
