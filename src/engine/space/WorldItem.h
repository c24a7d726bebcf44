#pragma once

#include <QQuickItem>

#include "engine/State.h"
#include "engine/space/WorldView.h"

namespace solvira {

/// An item that is placed in world units. It is a direct child of a WorldView (or a Repeater's delegate there).
class WorldItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Where the pivot lies in the world.
    STATE(QPointF, worldPosition)
    /// When it is set, it decides `width` and `height`.
    STATE(QSizeF, worldSize)
    /// From (0, 0) at the top left to (1, 1); (0.5, 1) stands a figure on its feet.
    STATE(QPointF, pivot, 0.5, 0.5)
    /// One of the view's `sortingLayers`.
    STATE(QString, sortingLayer)
    /// Within a layer, higher is in front; `-worldPosition.y` puts nearer things before farther ones.
    STATE(double, sortingOrder)

public:
    explicit WorldItem(QQuickItem* parent = nullptr);

    WorldView* view() const { return qobject_cast<WorldView*>(parentItem()); }

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void attachTo(QQuickItem* parent);
    void place();
    void sort();

    /// Only an object, because a view that is being destroyed lets go of its items when it is a view no more.
    QPointer<QObject> attached_;
};

}  // namespace solvira
