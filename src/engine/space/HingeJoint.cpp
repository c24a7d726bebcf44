/*
 * Makes a revolute joint as soon as both colliders have bodies, and makes it again after it is
 * lost. Any change of a body or anchor releases the joint, and the next onFixedUpdate() builds one
 * from the new values.
 */
#include "engine/space/HingeJoint.h"

#include "engine/space/Box2d.h"

namespace solvira {

HingeJoint::HingeJoint() {
    for (const auto change : {&HingeJoint::bodyChanged, &HingeJoint::connectedBodyChanged, &HingeJoint::anchorChanged,
                              &HingeJoint::connectedAnchorChanged}) {
        connect(this, change, this, &HingeJoint::release);
    }
}

// Box2D destroys a joint together with either of its bodies, so it is looked up rather than kept.
b2Joint* HingeJoint::joint() const {
    // A deleted collider leaves held_ null and a disabled one has no body_; in both cases the
    // joint went with the body.
    if (!held_ || !held_->body_) return nullptr;
    for (b2JointEdge* edge = held_->body_->GetJointList(); edge; edge = edge->next) {
        // Other hinges may be attached to the same body, so the user data tells which joint is
        // this one's.
        if (edge->joint->GetUserData().pointer == reinterpret_cast<uintptr_t>(this)) return edge->joint;
    }
    return nullptr;
}

void HingeJoint::onFixedUpdate() {
    if (joint() || !body || !connectedBody || !body->body_ || !connectedBody->body_) return;
    b2RevoluteJointDef definition;
    definition.bodyA = body->body_;
    definition.bodyB = connectedBody->body_;
    definition.localAnchorA = toBox2d(anchor);
    definition.localAnchorB = toBox2d(connectedAnchor);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body->box2d_->CreateJoint(&definition);
    // Kept apart from `body`, which already names the new collider when bodyChanged calls
    // release().
    held_ = body.get();
}

void HingeJoint::release() {
    if (b2Joint* made = joint()) held_->box2d_->DestroyJoint(made);
}

}  // namespace solvira
