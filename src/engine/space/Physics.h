#pragma once

#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Event.h"

class b2World;

namespace solvira {

class Collider;

struct RayHit {
    Collider* collider;
    QPointF point;
};

/// The Box2D world of all enabled Colliders. It moves once per fixed step, under a gravity of 9.81 units/s².
class Physics {
public:
    Physics();
    ~Physics();
    Q_DISABLE_COPY_MOVE(Physics)

    /// The colliders, triggers included, that hold a world point.
    std::vector<Collider*> overlapPoint(QPointF point) const;

    /// The first collider on the way from one point to another; one that holds the start is passed over.
    std::optional<RayHit> rayCast(QPointF from, QPointF to) const;

    /// Shared, because a collider may outlive this service by a moment when the game ends.
    std::shared_ptr<b2World> box2d() const { return world_; }

private:
    class Contacts;

    void step();

    std::unique_ptr<Contacts> contacts_;
    std::shared_ptr<b2World> world_;
    Subscription fixedStep_;
};

}  // namespace solvira
