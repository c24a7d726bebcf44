/*
 * Maps between world units and view pixels, with the camera at the view's centre and y flipped.
 * The two conversions undo each other, and projectionChanged tells when their results may have
 * changed.
 */
#include "engine/space/WorldView.h"

namespace solvira {

WorldView::WorldView(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &WorldView::cameraChanged, this, &WorldView::projectionChanged);
    connect(this, &WorldView::pixelsPerUnitChanged, this, &WorldView::projectionChanged);
    connect(this, &QQuickItem::widthChanged, this, &WorldView::projectionChanged);
    connect(this, &QQuickItem::heightChanged, this, &WorldView::projectionChanged);
}

QPointF WorldView::toWorld(QPointF viewPoint) const {
    // In a view of 800 by 600 at 100 pixels per unit with the camera at (0, 0), the view point
    // (500, 200) gives the offset (1, -1) and the world point (1, 1).
    const QPointF offset = (viewPoint - boundingRect().center()) / *pixelsPerUnit;
    return *camera + QPointF(offset.x(), -offset.y());
}

QPointF WorldView::toView(QPointF worldPoint) const {
    const QPointF offset = (worldPoint - *camera) * *pixelsPerUnit;
    return boundingRect().center() + QPointF(offset.x(), -offset.y());
}

}  // namespace solvira
