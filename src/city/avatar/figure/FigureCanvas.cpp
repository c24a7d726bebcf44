/*
 * Paints the frame that its figure hands over, in an item that may reach beyond the figure's own
 * bounds. Showing a frame stores it, fits the item to its area and asks for a polish, which works
 * out the outfit's identity anew if the outfit has changed. That identity and the frame's geometry
 * form the key of a kept picture. The drawings themselves are read only in paint, and only after a
 * change of outfit.
 */
#include "city/avatar/figure/FigureCanvas.h"

#include "engine/Content.h"

#include <QDataStream>
#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace solvira {
namespace {

constexpr QRectF kShadow(-140, -26, 280, 48);
constexpr QColor kShadowColor(0x05, 0x0D, 0x4F, 31);

QString identityOf(const Outfit& outfit, const QString& artFolder) {
    QString identity = outfit.male ? "male" : "female";
    for (const QColor& tint : {outfit.skin, outfit.cheek, outfit.hair.basic, outfit.hair.highlight, outfit.hair.shadow,
                               outfit.beard.basic, outfit.beard.highlight, outfit.beard.shadow, outfit.headwear}) {
        identity += u' ' + tint.name(QColor::HexArgb);
    }
    for (const QString& name : outfit.drawings) {
        // The time and size of each file are part of the identity, so an edited drawing does not
        // match a picture made from the old one.
        const QFileInfo file(artFolder + u'/' + name + ".svg");
        identity += u' ' + name + u' ' + QString::number(file.lastModified().toMSecsSinceEpoch()) + u' ' +
                    QString::number(file.size());
    }
    return identity;
}

}  // namespace

FigureCanvas::FigureCanvas(QQuickItem* figure) : ScreenPaintedItem(figure) {
    setAntialiasing(true);
}

void FigureCanvas::show(FigureFrame frame) {
    frame_ = std::move(frame);
    // Widened to whole units: an area from 10.4 to 20.2 becomes 10 to 21.
    frame_.area = frame_.area.toAlignedRect();
    setPosition(frame_.area.topLeft());
    setSize(frame_.area.size());
    polish();
}

void FigureCanvas::updatePolish() {
    // The files are looked up only for a new outfit, not for every frame of an animation.
    if (loadedOutfit_ != frame_.outfit) {
        loadedOutfit_ = frame_.outfit;
        outfitIdentity_ = identityOf(loadedOutfit_, contentPath("avatar/art"));
        painterStale_ = true;
    }
    ScreenPaintedItem::updatePolish();
    update();
}

QString FigureCanvas::keptPictureKey() const {
    // A pose's first picture depends on how long the first frame took.
    if (!frame_.still) return {};
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out << int(frame_.view) << frame_.artToItem << frame_.area << frame_.shadow << frame_.round;
    // Layers are written in their order, so the same drawings stacked differently get another key.
    for (const PlacedLayer& layer : frame_.layers) out << layer.name << layer.transform;
    return outfitIdentity_ + u' ' + QString::fromLatin1(frame.toBase64());
}

void FigureCanvas::paint(QPainter* painter) {
    // Reading the drawings waits for the first picture that is painted: a kept picture needs none of them.
    if (std::exchange(painterStale_, false)) figurePainter_ = FigurePainter(loadedOutfit_, contentPath("avatar/art"));
    painter->save();
    // The frame is given in the figure's coordinates, but painting starts at the canvas's corner:
    // with an area that begins at -50, the figure's 0 is painted at 50.
    painter->translate(-frame_.area.topLeft());
    painter->setTransform(frame_.artToItem, true);
    // Painted before the layers, so that the figure covers it.
    if (frame_.shadow) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(kShadowColor);
        painter->drawEllipse(kShadow);
    }
    figurePainter_.paint(*painter, frame_.layers, frame_.view);
    painter->restore();

    if (!frame_.round) return;
    // Erasing the corners gives a smooth edge, which a clip path would not.
    QPainterPath corners;
    // With the path's default odd-even filling, the ellipse becomes a hole in the rectangle, and
    // only the corners are filled. The margin of 2 keeps a faint rim from staying along the edges.
    corners.addRect(boundingRect().adjusted(-2, -2, 2, 2));
    corners.addEllipse(boundingRect());
    // This mode removes what is already painted by the opacity of the fill, so black serves only
    // as an opaque colour.
    painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter->fillPath(corners, Qt::black);
}

}  // namespace solvira
