/*
 * Steps the Box2D world each time the engine's fixed step ends, and turns contacts into Collider
 * signals. Items first place their bodies, then the world moves, then bodies place their items,
 * and the contacts are announced last, so that handlers see the items already moved. Each body's
 * user data points to its Collider, which leads from Box2D's results back to the engine.
 */
#include "engine/space/Physics.h"

#include "engine/World.h"
#include "engine/space/Box2d.h"
#include "engine/space/Collider.h"

namespace solvira {

namespace {

constexpr float kGravity = -9.81F;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider* colliderOf(b2Body* body) {
    return reinterpret_cast<Collider*>(body->GetUserData().pointer);
}

class NearestHit : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
        hit = RayHit{colliderOf(fixture->GetBody()), fromBox2d(point)};
        // Cuts the ray off at this hit, so later reports can only be nearer: after a hit at 0.8,
        // one at 0.3 replaces it and the last one kept is the nearest.
        return fraction;
    }

    std::optional<RayHit> hit;
};

}  // namespace

/// Box2D forbids changes during a step, so contacts are collected and announced after it.
class Physics::Contacts : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { note(*contact, &Collider::entered); }
    void EndContact(b2Contact* contact) override { note(*contact, &Collider::exited); }

    void announce() {
        // The list is taken out first, because a handler that disables a collider can end contacts
        // and so add to changes_ during the loop; those wait for the next announcement.
        for (const Change& change : std::exchange(changes_, {})) {
            tell(change.first, change.second, change.signal);
            tell(change.second, change.first, change.signal);
        }
    }

private:
    using Signal = void (Collider::*)(Collider*);

    struct Change {
        QPointer<Collider> first;
        QPointer<Collider> second;
        Signal signal;
    };

    void note(b2Contact& contact, Signal signal) {
        changes_.push_back(
            {colliderOf(contact.GetFixtureA()->GetBody()), colliderOf(contact.GetFixtureB()->GetBody()), signal});
    }

    static void tell(Collider* collider, Collider* other, Signal signal) {
        if (collider && other && collider->isRunning()) Q_EMIT(collider->*signal)(other);
    }

    std::vector<Change> changes_;
};

Physics::Physics()
    : contacts_(std::make_unique<Contacts>()),
      world_(std::make_shared<b2World>(b2Vec2(0, kGravity))),
      fixedStep_(world().fixedStepEnded.subscribe([this] { step(); })) {
    world_->SetContactListener(contacts_.get());
}

Physics::~Physics() {
    // A collider may still hold the world and destroy its body later, which would report ended
    // contacts to a listener that is gone.
    world_->SetContactListener(nullptr);
}

void Physics::step() {
    std::vector<QPointer<Collider>> colliders;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) colliders.emplace_back(colliderOf(body));
    if (colliders.empty()) return;

    for (Collider* collider : colliders) collider->beforeStep();
    world_->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    for (Collider* collider : colliders) {
        // Moving an item runs handlers and bindings that may delete another collider, so the
        // pointer is checked again here; beforeStep() changes only bodies.
        if (collider) collider->afterStep();
    }
    contacts_->announce();
}

std::vector<Collider*> Physics::overlapPoint(QPointF point) const {
    std::vector<Collider*> found;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        // One fixture is enough to test, since addShape() gives a body exactly one.
        if (body->GetFixtureList()->TestPoint(toBox2d(point))) found.push_back(colliderOf(body));
    }
    return found;
}

std::optional<RayHit> Physics::rayCast(QPointF from, QPointF to) const {
    NearestHit nearest;
    // Box2D asserts that a ray has a length. The points are compared as floats, because two
    // different doubles can become the same float.
    if (toBox2d(from) != toBox2d(to)) world_->RayCast(&nearest, toBox2d(from), toBox2d(to));
    return nearest.hit;
}

}  // namespace solvira
