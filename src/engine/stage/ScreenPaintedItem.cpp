/*
 * Paints an item on the CPU into an image and hands that to the scene graph as a single texture.
 * Polishing works out how many pixels the item covers and stores them in `textureSize_`; a new
 * pixel count or item size marks the picture dirty, and the next `updatePaintNode` paints it
 * again. Until a polish has found a window and a size, nothing is drawn.
 */
#include "engine/stage/ScreenPaintedItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/App.h"
#include "engine/stage/Artwork.h"
#include "engine/stage/Stage.h"

namespace solvira {

ScreenPaintedItem::ScreenPaintedItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    // A new canvas scale changes the pixels that the item covers but not its own geometry, so
    // `geometryChange` would miss it.
    connect(&service<Stage>(), &Stage::canvasResized, this, &QQuickItem::polish);
}

void ScreenPaintedItem::update() {
    // The hidden QQuickItem::update is not virtual: a call through a QQuickItem pointer leaves
    // `dirty_` alone and the old texture in use.
    dirty_ = true;
    QQuickItem::update();
}

QSGNode* ScreenPaintedItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (!hasPicture() || width() <= 0 || height() <= 0 || textureSize_.isEmpty()) {
        // The next call with something to show finds no node and so paints anew, whatever `dirty_`
        // says.
        delete node;
        return nullptr;
    }
    if (!node || dirty_) {
        // The old picture goes first, so that there is never more than one.
        delete node;
        // Only the first: later ones are mostly steps of an animation, which would fill the disk.
        const QString key = std::exchange(painted_, true) ? QString() : keptPictureKey();
        // A null image, from an empty key or a failed read, leads to painting.
        QImage picture = key.isEmpty() ? QImage() : service<Artwork>().readPainted(key, textureSize_);
        if (picture.isNull()) {
            picture = paintPicture();
            if (!key.isEmpty()) service<Artwork>().keepPainted(key, picture);
        }

        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(picture));
        // Deleting the node then frees the texture with it.
        node->setOwnsTexture(true);
        node->setSourceRect(picture.rect());
        dirty_ = false;
    }
    // Outside the branch above, since smoothing or position in the item can change without a new
    // picture.
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setRect(boundingRect());
    return node;
}

QImage ScreenPaintedItem::paintPicture() {
    QImage picture(textureSize_, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform,
                           antialiasing());
    // An item 200 units wide on 100 pixels is painted at 0.5. Each axis has its own factor because
    // the pixels were rounded separately.
    painter.scale(textureSize_.width() / width(), textureSize_.height() / height());
    paint(&painter);
    painter.end();
    return picture;
}

void ScreenPaintedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the picture.
    if (newGeometry.size() == oldGeometry.size()) return;
    polish();
    update();
}

void ScreenPaintedItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // `updatePolish` gives up without a window, so it has to run again once there is one.
    if (change == ItemSceneChange) polish();
}

void ScreenPaintedItem::updatePolish() {
    QQuickItem::updatePolish();
    if (!window() || size().isEmpty()) return;
    // Never fewer pixels than the stage's: a popup may still be growing.
    const double stageScale = service<Stage>().canvas().scale();
    // The length in the scene of one unit of the item, which takes in the scale of every parent
    // and is not changed by rotation. At 100 by 50 units, a stage scale of 0.5, an own scale of
    // 0.25 and a pixel ratio of 2, the larger scale wins and the picture gets 100 by 50 pixels.
    const double ownScale = QLineF(mapToScene({0, 0}), mapToScene({0, 1})).length();
    const QSize pixels =
        (size() * std::max(stageScale, ownScale) * window()->effectiveDevicePixelRatio()).toSize().expandedTo({1, 1});
    if (pixels == textureSize_) return;
    textureSize_ = pixels;
    update();
}

}  // namespace solvira
