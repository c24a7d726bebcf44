#pragma once

#include <QQuickItem>

namespace solvira {

/// What the kit's widgets need to know about the items around them.
class ItemTree : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Screen pixels per canvas unit.
    Q_PROPERTY(double canvasScale READ canvasScale NOTIFY canvasScaleChanged)

public:
    ItemTree();

    double canvasScale() const;
    Q_SIGNAL void canvasScaleChanged();

    /// The root of the scene or overlay that holds the item.
    Q_INVOKABLE QQuickItem* sceneOf(QQuickItem* item) const;

    /// Gives the item the keyboard focus, unless one of its descendants has it.
    Q_INVOKABLE void takeFocusFromOutside(QQuickItem* item) const;
};

}  // namespace solvira
