#pragma once

#include "engine/space/Collider.h"

class b2Joint;

namespace solvira {

/// Pins a point of one collider to a point of another, and lets them turn about it. It holds while all three are
/// enabled.
class HingeJoint : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Collider, body)
    REF(solvira::Collider, connectedBody)
    /// The two points, each from its own item's position.
    STATE(QPointF, anchor)
    STATE(QPointF, connectedAnchor)

public:
    HingeJoint();

protected:
    void onFixedUpdate() override;
    void onDisable() override { release(); }

private:
    b2Joint* joint() const;
    void release();

    /// The collider that the joint was made on.
    QPointer<Collider> held_;
};

}  // namespace solvira
