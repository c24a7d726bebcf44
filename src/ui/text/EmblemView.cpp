#include "ui/text/EmblemView.h"

#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/App.h"
#include "engine/stage/Picture.h"
#include "engine/stage/Stage.h"
#include "ui/ThemeValues.h"

namespace solvira {

namespace {

/// An icon drawn at one size, colour and density. A screen's icons are mostly the same few, a list of levels its lock
/// three dozen times: each is drawn once, not laid out again as a text of its own.
QImage iconArt(const QString& glyph, QSizeF area, int pixelSize, const QColor& color, double density) {
    static QHash<QString, QImage> drawn;
    static constexpr int kMostKept = 64;
    const QString key = QString("%1 %2x%3 %4 %5 %6")
                            .arg(glyph)
                            .arg(area.width())
                            .arg(area.height())
                            .arg(pixelSize)
                            .arg(color.rgba())
                            .arg(density);
    if (const auto found = drawn.constFind(key); found != drawn.cend()) return *found;

    QImage image((area * density).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(density, density);
    QFont font(ThemeValues::iconFamily);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(QPointF(), area), Qt::AlignCenter, glyph);
    painter.end();
    if (drawn.size() >= kMostKept) drawn.clear();
    drawn.insert(key, image);
    return image;
}

}  // namespace

EmblemView::EmblemView(QQuickItem* parent)
    : QQuickItem(parent), size_(ThemeValues::iconSize), color_(ThemeValues::ink) {
    setImplicitSize(size_, size_);
    setFlag(ItemHasContents);
    // A hidden icon is drawn once it shows, and again when the canvas changes its scale.
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible() && kind_ == Kind::Icon) update();
    });
    connect(&service<Stage>(), &Stage::canvasResized, this, [this] {
        if (kind_ == Kind::Icon) update();
    });
}

void EmblemView::setGlyph(const QString& glyph) {
    if (glyph == glyph_) return;
    const bool wasActive = active();
    glyph_ = glyph;
    refresh();
    Q_EMIT glyphChanged();
    if (active() != wasActive) Q_EMIT activeChanged();
}

void EmblemView::setPicture(const QString& picture) {
    if (picture == picture_) return;
    const bool wasActive = active();
    picture_ = picture;
    refresh();
    Q_EMIT pictureChanged();
    if (active() != wasActive) Q_EMIT activeChanged();
}

void EmblemView::setSize(int size) {
    if (size == size_) return;
    size_ = size;
    setImplicitSize(size_, size_);
    if (kind_ == Kind::Icon) update();
    Q_EMIT sizeChanged();
}

void EmblemView::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    if (kind_ == Kind::Icon) update();
    Q_EMIT colorChanged();
}

void EmblemView::componentComplete() {
    QQuickItem::componentComplete();
    refresh();
}

void EmblemView::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(geometry, oldGeometry);
    if (content_) content_->setSize(QQuickItem::size());
    if (kind_ == Kind::Icon && geometry.size() != oldGeometry.size()) update();
}

void EmblemView::refresh() {
    if (!isComponentComplete()) return;
    const Kind wanted = !picture_.isEmpty() ? Kind::Picture : !glyph_.isEmpty() ? Kind::Icon : Kind::None;
    if (wanted != Kind::Picture) drop();
    // The icon is this item's own drawing; a picture is an item of its own.
    if (std::exchange(kind_, wanted) != wanted || wanted == Kind::Icon) update();
    if (wanted != Kind::Picture) return;
    auto* picture = static_cast<Picture*>(content_.data());
    if (!picture) {
        picture = new Picture(this);
        picture->setSize(QQuickItem::size());
        content_ = picture;
    }
    picture->source = picture_;
}

QSGNode* EmblemView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    if (kind_ != Kind::Icon || QQuickItem::size().isEmpty()) return nullptr;
    // Hidden items are painted too: a hidden icon waits until it shows.
    if (!isVisible()) return node.release();
    const double density = service<Stage>().canvas().scale() * window()->effectiveDevicePixelRatio();
    const QImage image = iconArt(glyph_, QQuickItem::size(), size_, color_, density);
    if (!node || image.cacheKey() != shownIcon_) {
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(image));
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
        // Drawn pixel for pixel, as a text's glyphs are.
        node->setFiltering(QSGTexture::Nearest);
        shownIcon_ = image.cacheKey();
    }
    node->setRect(boundingRect());
    return node.release();
}

void EmblemView::drop() {
    if (!content_) return;
    content_->setVisible(false);
    content_->setParentItem(nullptr);
    content_->deleteLater();
    content_ = nullptr;
}

}  // namespace solvira
