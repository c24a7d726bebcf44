#pragma once

#include <QColor>
#include <QQuickPaintedItem>

#include "engine/State.h"

namespace solvira {

/// A colour over the whole item but for a rounded hole, which is also left out of hit tests.
class ShadeWithHole : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    STATE(QColor, color)
    STATE(QRectF, hole)
    STATE(double, radius)

public:
    explicit ShadeWithHole(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
    bool contains(const QPointF& point) const override;

protected:
    /// A hidden shade is painted once it shows: painting it takes an image as large as the screen.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
};

}  // namespace solvira
