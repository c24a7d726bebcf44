/*
 * Draws a ring centred in the item with a round-ended arc over it for the filled share, and
 * repaints when a property changes.
 */
#include "ui/feedback/RingShape.h"

#include <QPainter>
#include <algorithm>

namespace solvira {
namespace {

// QPainter counts angles anticlockwise from three o'clock, in sixteenths of a degree.
constexpr int kFullTurn = 360 * 16;
constexpr int kTwelveOClock = kFullTurn / 4;

}  // namespace

RingShape::RingShape(QQuickItem* parent) : ScreenPaintedItem(parent) {
    setAntialiasing(true);
    for (const auto changed : {&RingShape::filledChanged, &RingShape::thicknessChanged, &RingShape::colorChanged,
                               &RingShape::trackColorChanged}) {
        connect(this, changed, this, [this] { update(); });
    }
}

void RingShape::paint(QPainter* painter) {
    // The pen straddles the circle, so its thickness comes off once, and 2 more leave a margin:
    // 100 by 80 at thickness 8 gives 70.
    const double diameter = std::min(width(), height()) - thickness - 2;
    QRectF circle(0, 0, diameter, diameter);
    circle.moveCenter(boundingRect().center());

    painter->setPen(QPen(*trackColor, thickness));
    painter->drawEllipse(circle);
    if (filled > 0) {
        painter->setPen(QPen(*color, thickness, Qt::SolidLine, Qt::RoundCap));
        // A negative span runs clockwise: 0.25 gives -1440, which ends at three o'clock.
        painter->drawArc(circle, kTwelveOClock, -qRound(std::min(*filled, 1.0) * kFullTurn));
    }
}

}  // namespace solvira
