/*
 * Turns an element's index and the element count into a point on a circle.
 */
#include "core/screen/RadialUICreator.h"

#include <cmath>
#include <numbers>

namespace solvira {

namespace {

constexpr int kElementsOnSmallestCircle = 3;

}  // namespace

QPointF RadialUICreator::positionOf(int index, int amountOfChildren) const {
    // With the defaults, five elements have 2 extra, so the radius is 1 + 2 * 0.3 = 1.6.
    const int extra = std::max(0, amountOfChildren - kElementsOnSmallestCircle);
    const double radius = dynamicRadius ? minRadius + extra * perItemRadius : *staticRadius;
    const double angle = 2 * std::numbers::pi * index / std::max(1, amountOfChildren);
    return QPointF(std::cos(angle), std::sin(angle)) * radius;
}

}  // namespace solvira
