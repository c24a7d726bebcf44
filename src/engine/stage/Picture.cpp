/*
 * Shows an SVG as a texture rendered for the pixels it covers. A new source gives the file's
 * declared size, from which the implicit size and the drawn area follow. Changes of source, size,
 * canvas or visibility only schedule a repaint; the paint step then gets the image from the shared
 * artwork.
 */
#include "engine/stage/Picture.h"

#include <QSGImageNode>

#include "engine/App.h"
#include "engine/stage/Artwork.h"
#include "engine/stage/Stage.h"

namespace solvira {

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::sourceChanged, this, &Picture::loadSource);
    connect(&service<Stage>(), &Stage::canvasResized, this, &QQuickItem::update);
    // A hidden picture is drawn once it shows.
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible()) update();
    });
}

void Picture::componentComplete() {
    QQuickItem::componentComplete();
    loadSource();
}

void Picture::loadSource() {
    if (!isComponentComplete()) return;
    naturalSize_ = source->isEmpty() ? QSizeF() : service<Artwork>().sizeOf(source);
    updateImplicitSize();
    update();
}

void Picture::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(geometry, oldGeometry);
    if (geometry.size() == oldGeometry.size()) return;
    updateImplicitSize();
    update();
}

void Picture::updateImplicitSize() {
    if (naturalSize_.isEmpty()) return;
    if (widthValid() && heightValid() && implicitWidth() > 0) return;
    double factor = 1;
    // A 200 by 100 picture given only a width of 50 has a factor of 0.25, so its implicit size
    // becomes 200 by 25.
    if (widthValid() && !heightValid()) factor = width() / naturalSize_.width();
    if (heightValid() && !widthValid()) factor = height() / naturalSize_.height();
    setImplicitSize(naturalSize_.width() * (widthValid() ? 1 : factor),
                    naturalSize_.height() * (heightValid() ? 1 : factor));
}

QRectF Picture::drawnArea() const {
    static constexpr Qt::AspectRatioMode kScaling[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                                       Qt::IgnoreAspectRatio};
    const QSizeF drawn = naturalSize_.scaled(size(), kScaling[*fillMode]);
    // Cropping a 200 by 100 picture into a 100 by 100 item, centred, puts its left edge at -50.
    return {QPointF((width() - drawn.width()) * alignX, (height() - drawn.height()) * alignY), drawn};
}

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    // Hidden items are painted too; a popup's or a closed page's pictures wait until they show.
    if (!isVisible()) return oldNode;
    // Owned here, so that returning null deletes the old node.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    if (naturalSize_.isEmpty() || size().isEmpty()) return nullptr;

    const QRectF drawn = drawnArea();
    const QRectF shown = drawn & boundingRect();
    const double density = service<Stage>().canvas().scale() * window()->effectiveDevicePixelRatio() * resolution;
    // Only the visible part is rendered: at density 2, that cropped picture makes a 200 by 200
    // image whose area starts at -100 and is 400 wide.
    const QImage image = service<Artwork>().render(
        {.source = source,
         .tint = tint,
         .recolor = recolor,
         .size = (shown.size() * density).toSize(),
         .area = QRectF((drawn.topLeft() - shown.topLeft()) * density, drawn.size() * density).toRect(),
         .mirror = mirror});
    if (image.isNull()) return nullptr;

    // Copies of a cached image share its key, so an unchanged picture keeps its texture. A missing
    // node needs a new one even when the key matches.
    if (!node || image.cacheKey() != shownImage_) {
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(image));
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
        node->setFiltering(QSGTexture::Linear);
        shownImage_ = image.cacheKey();
    }
    node->setRect(shown);
    return node.release();
}

}  // namespace solvira
