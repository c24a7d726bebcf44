/*
 * Keeps a Box2D body for an enabled collider and passes positions between it and the WorldItem.
 * onEnable() builds the body and its single fixture; removeBody() takes both away. Around a
 * physics step, beforeStep() brings a Carried body to its item, and afterStep() brings the item to
 * a Simulated body. While there is no body, body_ is null and the velocity reads as zero.
 */
#include "engine/space/Collider.h"

#include <QtMath>

#include "engine/Log.h"
#include "engine/space/Box2d.h"
#include "engine/space/Physics.h"
#include "engine/space/WorldItem.h"

namespace solvira {

namespace {

// Box2D refuses a polygon without an area.
constexpr double kSmallestSide = 0.01;

}  // namespace

Collider::~Collider() {
    removeBody();
}

WorldItem* Collider::worldItem() const {
    return qobject_cast<WorldItem*>(item());
}

QPointF Collider::velocity() const {
    return body_ ? fromBox2d(body_->GetLinearVelocity()) : QPointF();
}

void Collider::setVelocity(QPointF velocity) {
    if (body_) body_->SetLinearVelocity(toBox2d(velocity));
}

void Collider::onEnable() {
    if (!worldItem()) {
        contentWarning("A Collider must be declared inside a WorldItem");
        return;
    }
    b2BodyDef definition;
    definition.type = motion == Fixed ? b2_staticBody : b2_dynamicBody;
    definition.position = toBox2d(worldItem()->worldPosition);
    // Qt turns items clockwise for positive degrees, Box2D turns bodies anticlockwise with y up,
    // hence the minus here and in afterStep().
    definition.angle = static_cast<float>(-qDegreesToRadians(item()->rotation()));
    definition.gravityScale = motion == Simulated ? static_cast<float>(gravityScale) : 0;
    definition.linearDamping = definition.angularDamping = static_cast<float>(damping);
    definition.fixedRotation = motion != Simulated;
    definition.allowSleep = false;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);

    box2d_ = service<Physics>().box2d();
    body_ = box2d_->CreateBody(&definition);
    addShape();
    following_ = connect(worldItem(), &WorldItem::worldPositionChanged, this, &Collider::followItem);
}

void Collider::addShape() {
    b2CircleShape circle;
    circle.m_p = toBox2d(offset);
    circle.m_radius = static_cast<float>(radius);
    // SetAsBox takes half the sides: a size of 1 by 1 gives 0.5 and 0.5, and a side of 0 gives
    // 0.005.
    const QSizeF half = size->expandedTo({kSmallestSide, kSmallestSide}) / 2;
    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(half.width()), static_cast<float>(half.height()), toBox2d(offset), 0);

    b2FixtureDef fixture;
    fixture.shape = radius > 0 ? static_cast<const b2Shape*>(&circle) : &box;
    fixture.isSensor = trigger;
    fixture.density = 1;
    body_->CreateFixture(&fixture);
}

void Collider::removeBody() {
    // followItem() uses body_ unchecked, so the connection must go before the body does.
    disconnect(following_);
    if (body_) box2d_->DestroyBody(std::exchange(body_, nullptr));
}

void Collider::followItem() {
    const b2Vec2 position = toBox2d(worldItem()->worldPosition);
    // afterStep() sets worldPosition, which leads back here; the positions are then equal, and the
    // body is not moved a second time.
    if (position != body_->GetPosition()) body_->SetTransform(position, body_->GetAngle());
}

void Collider::beforeStep() {
    if (motion != Carried) return;
    followItem();
    // Speed gained from pushes in an earlier step would make the body drift away from its item.
    body_->SetLinearVelocity(b2Vec2_zero);
}

void Collider::afterStep() {
    if (motion != Simulated || !body_) return;
    item()->setRotation(-qRadiansToDegrees(body_->GetAngle()));
    worldItem()->worldPosition = fromBox2d(body_->GetPosition());
}

}  // namespace solvira
