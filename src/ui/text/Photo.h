#pragma once

#include <QImage>
#include "engine/State.h"
#include "engine/stage/ScreenPaintedItem.h"

namespace solvira {

/// A photograph cropped to fill a rounded frame. It shows `image`, or else the file at `source`.
class Photo : public solvira::ScreenPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A file path or a file URL.
    STATE(QString, source)
    STATE(QImage, image)
    /// The corner radius; a negative one rounds the frame fully.
    STATE(double, radius, -1)
    STATE(bool, mirror)
    /// Whether there is something to show; false for a missing or damaged file.
    STATE(bool, ready)

public:
    explicit Photo(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

protected:
    bool hasPicture() const override { return ready; }

private:
    void loadSource();
    void refresh();

    QImage loaded_;
};

}  // namespace solvira
