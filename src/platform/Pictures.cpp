/*
 * Loads, saves and captures pictures, reporting failure as a null image or false.
 */
#include "platform/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/Log.h"
#include "platform/Files.h"

namespace solvira {

QImage loadPicture(const QString& path, int maxSide) {
    QImageReader reader(path);
    // The file's extension is not relied on.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // size() is the size before rotation, which does no harm because the limit is a square. With a
    // limit of 1000, 4000x3000 becomes 1000x750, and 5000x2 would become 1000x0 without
    // expandedTo().
    if (size.width() > maxSide || size.height() > maxSide) {
        // Scaling while decoding spares the memory of a full camera photo.
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    return reader.read();
}

bool savePng(const QImage& picture, const QString& path) {
    QBuffer png;
    // Encoded in memory first, so a null picture fails here and leaves an existing file untouched.
    if (picture.save(&png, "PNG")) return Files::replace(path, png.data());
    logError("There is no picture to write to " + path);
    return false;
}

QImage takeScreenshot(const QQuickItem& area) {
    QQuickWindow* window = area.window();
    const QImage screen = window ? window->grabWindow() : QImage();
    if (screen.isNull()) return {};
    // The grab is in device pixels, items in logical ones: a window 800 wide grabbed at 1600 gives
    // 2, so an area at (10, 20) starts at pixel (20, 40).
    const double scale = double(screen.width()) / window->width();
    const QRectF inWindow = area.mapRectToScene(area.boundingRect());
    // Cut to the grab, because copy() would pad whatever lies outside it.
    const QRect pixels = QRectF(inWindow.topLeft() * scale, inWindow.size() * scale).toRect() & screen.rect();
    return pixels.isEmpty() ? QImage() : screen.copy(pixels).convertToFormat(QImage::Format_RGB888);
}

}  // namespace solvira
