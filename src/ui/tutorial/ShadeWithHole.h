#pragma once

#include <QColor>
#include "engine/State.h"
#include "engine/stage/ScreenPaintedItem.h"

namespace solvira {

/// A colour over the whole item but for a rounded hole, which is also left out of hit tests.
class ShadeWithHole : public solvira::ScreenPaintedItem {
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
    /// A hidden shade keeps no picture: one is as large as the screen.
    bool hasPicture() const override { return isVisible(); }
};

}  // namespace solvira
