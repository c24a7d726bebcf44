#pragma once

#include <QRectF>
#include <QVariantList>
#include <vector>

namespace solvira {

/// What data/kittens/yard.json says of the place and of those who live in it. Lengths are world units.
struct Yard {
    /// Where the kittens wander.
    QRectF maxMinHW;
    /// Where each kitten starts, and where it sits for a hint and at the end.
    std::vector<QPointF> posFinal;
    /// The coats, as `KittenFigure.qml` takes them.
    QVariantList prefabsGatinhos;

    Yard();
};

}  // namespace solvira
