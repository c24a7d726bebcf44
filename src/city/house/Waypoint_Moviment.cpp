/*
 * Picks the listed point nearest to a tap and glides to it until the rest of the way fits into one
 * step.
 */
#include "city/house/Waypoint_Moviment.h"

#include <QLineF>

#include "engine/World.h"

namespace solvira {

void Waypoint_Moviment::press(QPointF worldPoint) {
    double least = std::numeric_limits<double>::max();
    for (const QVariant& point : *waypoint) {
        const double distance = QLineF(worldPoint, point.toPointF()).length();
        if (distance > least) continue;
        least = distance;
        closestWaypoint = point.toPointF();
        // Cleared only when a point is found, so an empty list starts no walk.
        stop = false;
    }
    world().askForFrames();
}

void Waypoint_Moviment::onUpdate(double delta) {
    if (stop) return;
    const QLineF way(position, closestWaypoint);
    // Deciding this first also covers a way of length 0, which would be a divisor below.
    stop = way.length() <= speed * delta;
    position = stop ? closestWaypoint : way.pointAt(speed * delta / way.length());
}

}  // namespace solvira
