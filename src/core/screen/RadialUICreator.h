#pragma once

#include <QPointF>

#include "engine/Component.h"

namespace solvira {

/// Arranges elements on a circle around its item's origin. Radii are in whatever unit the scene scales them by.
class RadialUICreator : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The circle grows with the number of elements beyond three.
    STATE(bool, dynamicRadius, true)
    STATE(double, minRadius, 1)
    STATE(double, perItemRadius, 0.3)
    STATE(double, staticRadius, 2)

public:
    /// The centre of an element, for a Repeater's delegate; y points up.
    Q_INVOKABLE QPointF positionOf(int index, int amountOfChildren) const;
};

}  // namespace solvira
