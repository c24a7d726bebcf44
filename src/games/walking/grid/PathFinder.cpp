/*
 * Plans a path to a world point and turns it into steering bits for the walker. setDestination()
 * drops the old path and fills pathReturned_, at once or through a repeating step in debug mode.
 * Both update callbacks then call follow(), which removes each point as it is reached.
 */
#include "games/walking/grid/PathFinder.h"

#include <QLineF>

#include "engine/Time.h"
#include "games/walking/grid/MoveDirection.h"

namespace solvira {

namespace {

constexpr double kDebugStepSeconds = 0.25;

}  // namespace

void PathFinder::setDestination(QPointF point) {
    stopWalking();
    if (!mapGrid || !mover) return;
    // Made once and reused for later walks; it refers to the grid's map, so the grid must outlive
    // it.
    if (!search_) search_.emplace(mapGrid->map());

    const QPoint start = mapGrid->worldToMap(mover->position);
    const QPoint destination = mapGrid->worldToMap(point);
    if (debugMode) {
        search_->begin(start, destination);
        steppedSearch_ = invokeRepeating(0, kDebugStepSeconds, [this] { findPathStep(); });
    } else {
        pathReturned_ = search_->findPath(start, destination);
    }
}

void PathFinder::stopWalking() {
    steppedSearch_.stop();
    pathReturned_.clear();
}

void PathFinder::findPathStep() {
    if (!search_->isOver()) return search_->step();
    steppedSearch_.stop();
    pathReturned_ = search_->organizePath();
}

void PathFinder::onEnable() {
    if (mover) mover->setEnabled(true);
}

void PathFinder::onDisable() {
    if (mover) mover->setEnabled(false);
}

bool PathFinder::needsFrames() const {
    // Once the path is cleared the walker still has its last bits, so follow() must run again to
    // steer it to 0.
    return (targetActive() || (mover && mover->isMoving())) && service<Time>().scale() > 0;
}

void PathFinder::onUpdate(double) {
    follow(kSnapDistance, true);
}

void PathFinder::onFixedUpdate() {
    follow(fixedSnapDistance, false);
}

void PathFinder::follow(double snapDistance, bool stopsAtTurns) {
    if (!mover) return;
    const auto nextPoint = [this] { return mapGrid->mapToWorld(pathReturned_.first()); };

    // steeringBits() ignores offsets up to 0.1 on each axis, at most about 0.141 away. A snap
    // distance of 0.2 therefore counts the point as reached before the steering can fall silent
    // short of it.
    if (targetActive() && QLineF(*mover->position, nextPoint()).length() < snapDistance) {
        mover->position = nextPoint();
        pathReturned_.removeFirst();
        if (stopsAtTurns) mover->steer(0);
    }
    // After the last point is removed the path is empty, so this also stops the walker.
    mover->steer(targetActive() ? steeringBits(mover->position, nextPoint()) : 0);
}

}  // namespace solvira
