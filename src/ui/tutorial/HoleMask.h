#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QRectF>

#include "engine/State.h"

namespace solvira {

/// A containment mask that takes in an area but for a hole in it. It draws nothing, unlike ShadeWithHole, which a
/// hidden item would still paint at the size of the screen.
class HoleMask : public QObject {
    Q_OBJECT
    QML_ELEMENT
    STATE(QRectF, area)
    STATE(QRectF, hole)

public:
    explicit HoleMask(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE bool contains(const QPointF& point) const { return area->contains(point) && !hole->contains(point); }
};

}  // namespace solvira
