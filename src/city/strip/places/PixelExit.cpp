/*
 * Takes one picture of the scene and paints it ever coarser as blockCount falls.
 */
#include "city/strip/places/PixelExit.h"

#include <QPainter>
#include <QQuickWindow>

namespace solvira {

PixelExit::PixelExit(QQuickItem* parent) : ScreenPaintedItem(parent) {
    setSmooth(false);
    connect(this, &PixelExit::blockCountChanged, this, &PixelExit::coarsen);
}

void PixelExit::coarsen() {
    // The picture is taken once, at the first change, while this item still paints nothing; a
    // later one would include its own blocks.
    if (frozen_.isNull() && window()) {
        const QImage whole = window()->grabWindow();
        // The grabbed image is in device pixels: if it is 2160 wide for a window of 1080, the
        // item's rectangle is doubled before the cut.
        const qreal ratio = qreal(whole.width()) / window()->width();
        frozen_ = whole.copy(QTransform::fromScale(ratio, ratio).mapRect(mapRectToScene(boundingRect())).toRect());
    }
    update();
}

void PixelExit::paint(QPainter* painter) {
    if (blockCount > 0 && !frozen_.isNull()) painter->drawImage(boundingRect(), frozen_.scaledToWidth(blockCount));
}

}  // namespace solvira
