#pragma once

#include <QColor>
#include "engine/State.h"
#include "engine/stage/ScreenPaintedItem.h"

namespace solvira {

/// Paints a circular track and, clockwise from the top, the share of it that is `filled` (0 to 1).
class RingShape : public solvira::ScreenPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    STATE(double, filled)
    STATE(double, thickness)
    STATE(QColor, color)
    STATE(QColor, trackColor)

public:
    explicit RingShape(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};

}  // namespace solvira
