#pragma once

#include <QImage>
#include <QQuickPaintedItem>

#include "engine/State.h"

namespace solvira {

/// Freezes the scene under it and draws it in coarse blocks. Let it fill the scene, and bind `blockCount` to that of
/// the ChangeLevel whose `clickPixel` is used.
class PixelExit : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Blocks across; nothing is drawn while it is 0.
    STATE(int, blockCount)

public:
    explicit PixelExit(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

private:
    void coarsen();

    QImage frozen_;
};

}  // namespace solvira
