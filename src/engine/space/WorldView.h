#pragma once

#include <QQuickItem>

#include "engine/State.h"

namespace solvira {

/// A camera on the world. World units have y pointing up; the WorldItems inside the view are laid out in canvas pixels.
class WorldView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The world point in the middle of the view.
    STATE(QPointF, camera)
    STATE(double, pixelsPerUnit, 100)
    /// The sorting layers' names, back to front.
    STATE(QStringList, sortingLayers)

public:
    explicit WorldView(QQuickItem* parent = nullptr);

    Q_INVOKABLE QPointF toWorld(QPointF viewPoint) const;
    Q_INVOKABLE QPointF toView(QPointF worldPoint) const;

    /// Anything that moves world points on the screen.
    Q_SIGNAL void projectionChanged();
};

}  // namespace solvira
