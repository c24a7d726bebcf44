#pragma once

#include <QSizeF>
#include <memory>

#include "engine/Component.h"

class b2Body;
class b2World;

namespace solvira {

class WorldItem;

/// A shape in the physics world, declared inside a WorldItem and there while it is enabled. Two colliders meet only
/// when at least one of them is not Fixed.
class Collider : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Motion {
        /// Nothing pushes it.
        Fixed,
        /// Goes where its item is put.
        Carried,
        /// Falls and is pushed, and takes its item along.
        Simulated
    };
    Q_ENUM(Motion)

    // Read when the collider is enabled. Lengths are world units.
    STATE(Motion, motion, Fixed)
    /// A circle when above 0; otherwise the shape is a box of `size`.
    STATE(double, radius)
    STATE(QSizeF, size, 1, 1)
    /// From the item's position to the shape's centre.
    STATE(QPointF, offset)
    /// Reports contacts and blocks nothing.
    STATE(bool, trigger)
    STATE(double, gravityScale, 1)
    STATE(double, damping)

    ~Collider() override;

    WorldItem* worldItem() const;

    QPointF velocity() const;
    void setVelocity(QPointF velocity);

    Q_SIGNAL void entered(solvira::Collider* other);
    Q_SIGNAL void exited(solvira::Collider* other);

protected:
    void onEnable() override;
    void onDisable() override { removeBody(); }
    /// Only a body that moves needs the physics step.
    bool needsFrames() const override { return *motion != Fixed; }

private:
    friend class HingeJoint;
    friend class Physics;

    void addShape();
    void removeBody();
    void followItem();
    void beforeStep();
    void afterStep();

    std::shared_ptr<b2World> box2d_;
    b2Body* body_ = nullptr;
    QMetaObject::Connection following_;
};

}  // namespace solvira
