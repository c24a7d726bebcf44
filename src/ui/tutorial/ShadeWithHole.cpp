/*
 * Paints a colour around a rounded hole and asks for a new picture when colour, hole, radius or
 * visibility changes.
 */
#include "ui/tutorial/ShadeWithHole.h"

#include <QPainter>
#include <QPainterPath>

namespace solvira {

ShadeWithHole::ShadeWithHole(QQuickItem* parent) : ScreenPaintedItem(parent) {
    for (const auto changed :
         {&ShadeWithHole::colorChanged, &ShadeWithHole::holeChanged, &ShadeWithHole::radiusChanged}) {
        connect(this, changed, this, [this] { update(); });
    }
    connect(this, &QQuickItem::visibleChanged, this, [this] { update(); });
}

void ShadeWithHole::paint(QPainter* painter) {
    // A path fills by the odd-even rule by default, so the area inside both shapes stays
    // unpainted.
    QPainterPath shade;
    shade.addRect(boundingRect());
    shade.addRoundedRect(*hole, radius, radius);
    painter->fillPath(shade, *color);
}

bool ShadeWithHole::contains(const QPointF& point) const {
    return ScreenPaintedItem::contains(point) && !hole->contains(point);
}

}  // namespace solvira
