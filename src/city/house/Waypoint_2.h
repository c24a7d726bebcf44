#pragma once

#include <QPointF>

#include "engine/Component.h"

namespace solvira {

/// Walks the avatar straight to where the player taps, inside the colliders tagged "walkArea".
class Waypoint_2 : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QPointF, position)
    /// World units a second.
    STATE(double, speed, 3)
    /// Cleared while a menu is open.
    STATE(bool, walkArea, true)
    STATE(bool, move)
    /// The way that the avatar walks, as a unit vector.
    STATE(QPointF, heading)

public:
    /// A tap on the floor.
    Q_INVOKABLE void press(QPointF worldPoint);
    /// Walks to the spot in front of something that was tapped.
    Q_INVOKABLE void keyItemPosition(QPointF point);

protected:
    void onEnable() override;
    void onFixedUpdate() override;
    bool needsFrames() const override { return move; }

private:
    void pointToMove(QPointF target);

    QPointF futurePos;
    /// Where the last walk began.
    QPointF playerPos;
};

}  // namespace solvira
