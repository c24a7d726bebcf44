#include "engine/stage/Artwork.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "engine/Content.h"
#include "engine/Log.h"

namespace solvira {

namespace {

constexpr qsizetype kCacheBytes = 10 * 1024 * 1024;

QByteArray readSvg(const QString& source) {
    QFile file(contentPath(source + ".svg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Reads only the root element, since most pictures of a scene are measured long before they are drawn.
QSizeF declaredSize(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    if (!xml.readNextStartElement()) return {};
    const QXmlStreamAttributes root = xml.attributes();
    const QSizeF stated(root.value("width").toDouble(), root.value("height").toDouble());
    const QList<QStringView> box = root.value("viewBox").split(' ', Qt::SkipEmptyParts);
    return stated.isEmpty() && box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()) : stated;
}

QString keyOf(const Artwork::Request& request) {
    QString key = request.source + request.tint.name();
    for (const auto& [from, to] : request.recolor.asKeyValueRange()) key += from + to.value<QColor>().name();
    for (const int number : {request.size.width(), request.size.height(), request.area.x(), request.area.y(),
                             request.area.width(), request.area.height(), int(request.mirror)}) {
        key += ' ' + QString::number(number);
    }
    return key;
}

QByteArray coloured(QByteArray svg, const Artwork::Request& request) {
    // In two passes, so that a new colour is never taken for one that is still to be replaced.
    const auto marker = [](const QString& colour) { return '{' + colour.toUtf8().toHex() + '}'; };
    for (const QString& from : request.recolor.keys()) svg.replace(from.toUtf8(), marker(from));
    for (const auto& [from, to] : request.recolor.asKeyValueRange()) {
        svg.replace(marker(from), to.value<QColor>().name().toUtf8());
    }
    return request.tint.isValid() ? svg.replace("currentColor", request.tint.name().toUtf8()) : svg;
}

}  // namespace

Artwork::Artwork() : images_(kCacheBytes) {}

QSizeF Artwork::sizeOf(const QString& source) {
    if (!sizes_.contains(source)) {
        sizes_[source] = declaredSize(readSvg(source));
        if (sizes_[source].isEmpty()) contentWarning("Missing picture: " + source);
    }
    return sizes_[source];
}

QImage Artwork::render(const Request& request) {
    if (request.size.isEmpty() || sizeOf(request.source).isEmpty()) return {};
    const QString key = keyOf(request);
    if (const QImage* kept = images_.object(key)) return *kept;

    QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (request.mirror) painter.setTransform(QTransform(-1, 0, 0, 1, image.width(), 0));
    QSvgRenderer(coloured(readSvg(request.source), request))
        .render(&painter, request.area.isNull() ? image.rect() : request.area);
    painter.end();

    images_.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
    return image;
}

}  // namespace solvira
