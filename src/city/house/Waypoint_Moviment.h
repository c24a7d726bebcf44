#pragma once

#include <QPointF>
#include <QVariantList>

#include "engine/Component.h"

namespace solvira {

/// Walks to whichever of a few fixed points lies nearest to a tap. The house's cat follows the player this way.
class Waypoint_Moviment : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QVariantList, waypoint)
    STATE(QPointF, position)
    STATE(double, speed, 2)
    STATE(bool, stop, true)

public:
    /// Of equally near points the later one wins.
    Q_INVOKABLE void press(QPointF worldPoint);

protected:
    void onUpdate(double delta) override;
    bool needsFrames() const override { return !stop; }

private:
    QPointF closestWaypoint;
};

}  // namespace solvira
