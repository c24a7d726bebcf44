#include "games/puzzles/garden/WalkAxes.h"

#include <utility>

namespace solvira {
namespace {

constexpr double kLongPressSeconds = 0.7;

}  // namespace

QPoint WalkAxes::stepOf(Direction direction) {
    return {(direction == Right) - (direction == Left), (direction == Down) - (direction == Up)};
}

WalkAxes::Direction WalkAxes::directionOf(QPoint step) {
    if (step.y() != 0) return step.y() < 0 ? Up : Down;
    if (step.x() != 0) return step.x() < 0 ? Left : Right;
    return None;
}

void WalkAxes::setPressed(Direction direction, bool pressed) {
    held_.removeAll(direction);
    if (!pressed || !accepts(direction)) return;
    held_.append(direction);
    tapped_ = direction;
    heldFor_ = 0;
}

bool WalkAxes::setKeyPressed(int key, bool pressed) {
    switch (key) {
        case Qt::Key_Left: setPressed(Left, pressed); return true;
        case Qt::Key_Right: setPressed(Right, pressed); return true;
        case Qt::Key_Up: setPressed(Up, pressed); return true;
        case Qt::Key_Down: setPressed(Down, pressed); return true;
        default: return false;
    }
}

WalkAxes::Direction WalkAxes::take() {
    Direction wanted = std::exchange(tapped_, None);
    if (wanted == None && heldFor_ >= kLongPressSeconds) {
        QPoint axes;
        for (const Direction direction : std::as_const(held_)) axes += stepOf(direction);
        wanted = directionOf(axes);
    }
    return accepts(wanted) ? wanted : None;
}

void WalkAxes::onUpdate(double delta) {
    if (locked) releaseAll();
    heldFor_ += delta;
}

void WalkAxes::releaseAll() {
    held_.clear();
    tapped_ = None;
}

}  // namespace solvira
