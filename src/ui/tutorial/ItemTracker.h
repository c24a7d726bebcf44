#pragma once

#include <QQuickItem>
#include <memory>

#include "engine/State.h"

namespace solvira {

/// Keeps the rectangle of `target` in the coordinates of `space`, as either of them moves, scrolls or scales.
class ItemTracker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    REF(QQuickItem, target)
    REF(QQuickItem, space)
    STATE(QRectF, area)
    STATE(QPointF, center)
    /// Whether there is a target and it is visible.
    STATE(bool, showing)

public:
    explicit ItemTracker(QObject* parent = nullptr);

private:
    void watchBoth();
    void watchWithAncestors(QQuickItem* item);
    void measure();

    /// The receiver of every connection to the watched items; replacing it ends them all.
    std::unique_ptr<QObject> watch_;
};

}  // namespace solvira
