/*
 * Moves the avatar in a straight line, one fixed step at a time. A tap on the floor and the event
 * of a tapped item both end in `pointToMove`, but only the floor tap has to hit a "walkArea"
 * collider and lie far enough away.
 */
#include "city/house/Waypoint_2.h"

#include <QLineF>

#include "city/house/MoveKeyItem.h"
#include "city/house/PlayerAttributes_Display.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/space/Collider.h"
#include "engine/space/Physics.h"

namespace solvira {

namespace {

constexpr double kIgnoredNearStart = 0.2;
constexpr double kArrived = 0.1;

}  // namespace

void Waypoint_2::onEnable() {
    listen(MoveKeyItem::myItem, &Waypoint_2::keyItemPosition);
    listen(PlayerAttributes_Display::stopMovement, [this] { move = false; });
}

void Waypoint_2::press(QPointF worldPoint) {
    const bool walkable = std::ranges::any_of(service<Physics>().overlapPoint(worldPoint),
                                              [](const Collider* collider) { return *collider->tag == "walkArea"; });
    if (walkable && QLineF(playerPos, worldPoint).length() >= kIgnoredNearStart) pointToMove(worldPoint);
}

void Waypoint_2::keyItemPosition(QPointF point) {
    pointToMove(point);
}

void Waypoint_2::pointToMove(QPointF target) {
    if (!walkArea) return;
    playerPos = position;
    futurePos = target;
    // A walk under way is redirected from where the avatar stands.
    move = true;
    world().askForFrames();
}

void Waypoint_2::onFixedUpdate() {
    if (!move) return;
    const double distance = QLineF(position, futurePos).length();
    move = distance > kArrived;
    if (!move) return;
    // The distance is above `kArrived` here, so the division never meets 0.
    heading = (futurePos - *position) / distance;
    // The step is capped by the way left: with 0.15 to go and a longer step due, the avatar lands
    // on the target, and the next update clears `move`.
    position += *heading * std::min(speed * Time::kFixedStep, distance);
}

}  // namespace solvira
