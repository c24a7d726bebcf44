#pragma once

#include <QImage>
#include "engine/State.h"
#include "engine/stage/ScreenPaintedItem.h"

namespace solvira {

/// Freezes the scene under it and draws it in coarse blocks. Let it fill the scene, and bind `blockCount` to that of
/// the ChangeLevel whose `clickPixel` is used.
class PixelExit : public solvira::ScreenPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Blocks across; nothing is drawn while it is 0.
    STATE(int, blockCount)

public:
    explicit PixelExit(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

protected:
    bool hasPicture() const override { return blockCount > 0 && !frozen_.isNull(); }

private:
    void coarsen();

    QImage frozen_;
};

}  // namespace solvira
