#pragma once

#include <QPoint>

#include "engine/Component.h"

namespace solvira {

/// A character that moves by `MOVE_DIRECTION` bits. The scene binds its figure's `worldPosition` to `position`.
/// It stands still while it is disabled.
class Walker : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QPointF, position)
    /// World units a second, on each axis.
    STATE(double, speed, 5)
    /// -1, 0 or 1 on each axis.
    STATE(QPoint, direction)

public:
    /// Sets `direction` from `byteDirection`. An override adds the character's animation, or holds it back.
    virtual void updateDirection();

    /// Sets the bits and applies them.
    void steer(int bits);

    QPointF velocity() const { return QPointF(*direction) * *speed; }
    bool isMoving() const { return !velocity().isNull(); }

    int byteDirection = 0;

protected:
    /// Moves by `velocity`.
    void onFixedUpdate() override;
    void onDisable() override { steer(0); }
    /// Standing still, or while game time stands, it takes no steps worth a frame.
    bool needsFrames() const override;
};

}  // namespace solvira
