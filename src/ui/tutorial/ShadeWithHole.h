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
};

}  // namespace solvira
