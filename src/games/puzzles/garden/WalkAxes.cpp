#include "games/puzzles/garden/WalkAxes.h"

#include <utility>

#include "engine/World.h"

namespace solvira {
namespace {

constexpr double kLongPressSeconds = 0.7;
/// The loop runs from a moment before a press becomes long, so that the step that it takes then begins in a frame of
/// the running loop, as a tap's does, and not in one that brings the whole time of a rest with it.
constexpr double kWarmUpSeconds = 0.05;

}  // namespace

QPoint WalkAxes::stepOf(Direction direction) {
    return {(direction == Right) - (direction == Left), (direction == Down) - (direction == Up)};
}

WalkAxes::Direction WalkAxes::directionOf(QPoint step) {
    if (step.y() != 0) return step.y() < 0 ? Up : Down;
    if (step.x() != 0) return step.x() < 0 ? Left : Right;
    return None;
}

void WalkAxes::onAwake() {
    heldFor_.start();
    // What is held no longer counts once the pad is locked, and a held press that was refused may be accepted now.
    connect(this, &WalkAxes::lockedChanged, this, [this] {
        if (locked) releaseAll();
    });
    connect(this, &WalkAxes::onlyChanged, this, [] { world().askForFrames(); });
}

void WalkAxes::setPressed(Direction direction, bool pressed) {
    held_.removeAll(direction);
    if (!pressed || !accepts(direction)) return;
    held_.append(direction);
    tapped_ = direction;
    heldFor_.reset();
    longPress_.stop();
    // Nothing to do when it rings: the press is long from then on, and asks for frames while it walks.
    longPress_ = invokeAfter(kLongPressSeconds - kWarmUpSeconds, [] {});
    world().askForFrames();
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
    const Direction tapped = std::exchange(tapped_, None);
    if (tapped != None) return accepts(tapped) ? tapped : None;
    return walkingOn(kLongPressSeconds);
}

WalkAxes::Direction WalkAxes::walkingOn(double heldAtLeast) const {
    if (held_.isEmpty() || heldFor_.seconds() < heldAtLeast) return None;
    QPoint axes;
    for (const Direction direction : std::as_const(held_)) axes += stepOf(direction);
    const Direction wanted = directionOf(axes);
    return accepts(wanted) ? wanted : None;
}

bool WalkAxes::needsFrames() const {
    return tapped_ != None || (walkingOn(kLongPressSeconds - kWarmUpSeconds) != None && service<Time>().scale() > 0);
}

void WalkAxes::releaseAll() {
    held_.clear();
    tapped_ = None;
    longPress_.stop();
}

}  // namespace solvira
