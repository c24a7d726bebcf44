#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariantMap>

#include "engine/State.h"

namespace solvira {

/// An SVG from data/, drawn at the screen's own resolution. Its implicit size is the file's; give only a width or only
/// a height and the other follows. Every new size is drawn anew, so animate `scale` rather than the size. A hidden
/// picture is drawn when it first shows.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    /// The path under data/, without ".svg": "ui/art/coin".
    STATE(QString, source)
    /// Stands for `currentColor` in the file.
    DRAWN_STATE(QColor, tint)
    /// Replaces colours as the file spells them: `({ "#F4CBA8": skin })`.
    DRAWN_STATE(QVariantMap, recolor)
    DRAWN_STATE(FillMode, fillMode, Fit)
    /// Where the picture lies when its shape differs from the item's: 0 is the left or top, 1 the right or bottom.
    DRAWN_STATE(double, alignX, 0.5)
    DRAWN_STATE(double, alignY, 0.5)
    DRAWN_STATE(bool, mirror)
    /// The `scale` at which the picture is mostly seen, its parents' included.
    DRAWN_STATE(double, resolution, 1)

    explicit Picture(QQuickItem* parent = nullptr);

    /// Where the picture's ink lies in the item, which a fitted picture leaves partly empty.
    QRectF paintedArea() const { return drawnArea() & boundingRect(); }

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    void loadSource();
    void updateImplicitSize();
    QRectF drawnArea() const;

    QSizeF naturalSize_;
    qint64 shownImage_ = 0;
};

}  // namespace solvira
