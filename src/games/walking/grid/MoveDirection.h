#pragma once

#include <QPoint>
#include <QPointF>

namespace solvira {

/// Bits that can be combined. `DOWN` is towards larger y, which is up on the screen.
namespace MOVE_DIRECTION {
inline constexpr int RIGHT = 1;
inline constexpr int DOWN = 2;
inline constexpr int LEFT = 4;
inline constexpr int UP = 8;
}  // namespace MOVE_DIRECTION

/// The bits that lead from one world point to another; an axis that is close enough gives none.
inline int steeringBits(QPointF position, QPointF destination) {
    constexpr double kDeadZone = 0.1;
    const QPointF way = destination - position;
    int bits = 0;
    if (way.x() > kDeadZone) bits |= MOVE_DIRECTION::RIGHT;
    if (way.y() > kDeadZone) bits |= MOVE_DIRECTION::DOWN;
    if (way.x() < -kDeadZone) bits |= MOVE_DIRECTION::LEFT;
    if (way.y() < -kDeadZone) bits |= MOVE_DIRECTION::UP;
    return bits;
}

/// -1, 0 or 1 on each axis. Of two opposite bits, `LEFT` and `UP` win.
inline QPoint directionOf(int bits) {
    const auto axis = [bits](int negative, int positive) { return bits & negative ? -1 : bits & positive ? 1 : 0; };
    return {axis(MOVE_DIRECTION::LEFT, MOVE_DIRECTION::RIGHT), axis(MOVE_DIRECTION::UP, MOVE_DIRECTION::DOWN)};
}

}  // namespace solvira
