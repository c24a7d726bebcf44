#pragma once

#include "engine/space/HingeJoint.h"

namespace solvira {

/// One link of the rope.
class nodesScript : public solvira::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(NodesScript)
    Q_PROPERTY(double length READ length CONSTANT)
    /// The hinge to the node or pin before this node.
    REF(solvira::HingeJoint, toPrevious)
    /// The hinge to the pin ahead, while this node is the last of its segment.
    REF(solvira::HingeJoint, toPin)

public:
    /// In world units.
    static constexpr double kLength = 0.22;
    /// The rope has touched a collider tagged "Line".
    static inline StaticEvent<> CruzouaLinha;

    double length() const { return kLength; }
    Q_INVOKABLE void touch(solvira::Collider* other) const {
        if (*other->tag == "Line") CruzouaLinha();
    }
};

}  // namespace solvira
