#pragma once

#include <QImage>
#include <QString>

class QQuickItem;

namespace solvira {

/// The picture, upright and scaled down to at most `maxSide` pixels on its longer side; null when unreadable.
QImage loadPicture(const QString& path, int maxSide);

/// Writes a PNG file in one step; logs and returns false on failure.
bool savePng(const QImage& picture, const QString& path);

/// What the window shows now inside the rectangle of `area`, as 24-bit RGB; null when it is in no window.
QImage takeScreenshot(const QQuickItem& area);

}  // namespace solvira
