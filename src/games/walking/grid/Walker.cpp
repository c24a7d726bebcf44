/*
 * Turns steering bits into a direction and moves the position by it in each fixed step.
 */
#include "games/walking/grid/Walker.h"

#include "engine/Time.h"
#include "games/walking/grid/MoveDirection.h"

namespace solvira {

void Walker::updateDirection() {
    direction = directionOf(byteDirection);
}

void Walker::steer(int bits) {
    byteDirection = bits;
    updateDirection();
}

bool Walker::needsFrames() const {
    return isMoving() && service<Time>().scale() > 0;
}

void Walker::onFixedUpdate() {
    // Speed counts on each axis, so at speed 5 a diagonal covers about 7.07 units a second.
    position += velocity() * Time::kFixedStep;
}

}  // namespace solvira
