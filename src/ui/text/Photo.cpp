/*
 * Paints a photograph as a brush in a rounded frame, centred and cropped to fill it. A change of
 * source goes through loadSource, which keeps what it read in loaded_; the other inputs go
 * straight to refresh, which settles whether there is anything to paint. An image that is set
 * takes precedence over the loaded file.
 */
#include "ui/text/Photo.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>

#include "engine/Log.h"

namespace solvira {

Photo::Photo(QQuickItem* parent) : ScreenPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &Photo::sourceChanged, this, &Photo::loadSource);
    for (const auto changed : {&Photo::imageChanged, &Photo::radiusChanged, &Photo::mirrorChanged}) {
        connect(this, changed, this, &Photo::refresh);
    }
}

void Photo::loadSource() {
    // Emptied first, so a failed read or an empty source leaves no earlier photo behind.
    loaded_ = {};
    if (!source->isEmpty()) {
        const QUrl url(*source);
        QImageReader reader(url.isLocalFile() ? url.toLocalFile() : *source);
        reader.setAutoTransform(true);
        loaded_ = reader.read();
        if (loaded_.isNull()) logWarning(QString("Cannot show the photo %1: %2").arg(*source, reader.errorString()));
    }
    refresh();
}

void Photo::refresh() {
    ready = !image->isNull() || !loaded_.isNull();
    update();
}

void Photo::paint(QPainter* painter) {
    if (!ready) return;
    const QImage& original = image->isNull() ? loaded_ : *image;
    // Scaled beforehand to the picture's own pixels: a brush samples too coarsely to shrink a large photograph well.
    const double pixels = std::max(painter->deviceTransform().m11(), 0.01);
    const QImage filling = original
                               .scaled(qCeil(width() * pixels), qCeil(height() * pixels),
                                       Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                               .mirrored(mirror, false);
    const QSizeF shown = QSizeF(filling.size()) / pixels;
    QBrush brush(filling);
    // Centres the overflow and undoes the pixel scale: an 800 by 400 photo in a 100 by 100 frame
    // at 2 pixels per unit becomes 400 by 200 pixels, is shown as 200 by 100, and moves by -50
    // across.
    brush.setTransform(QTransform::fromTranslate((width() - shown.width()) / 2, (height() - shown.height()) / 2)
                           .scale(1 / pixels, 1 / pixels));
    const double corner = radius < 0 ? std::min(width(), height()) / 2 : *radius;

    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), corner, corner);
}

}  // namespace solvira
