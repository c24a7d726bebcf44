#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

class QPainter;

namespace solvira {

/// An item that paints itself with a QPainter, into a picture with as many pixels as the screen shows of it, where a
/// plain painted item would have one for each canvas unit: a quarter of the memory and of the painting on a window
/// half the canvas wide. Painting still happens in the item's own units. While `hasPicture` is false the item keeps no
/// picture at all. The picture lives in its texture alone: the toolkit's painted item keeps a second one beside it on
/// the software renderer.
class ScreenPaintedItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ScreenPaintedItem(QQuickItem* parent = nullptr);

    /// Paints the item in its own units, on a transparent picture; `antialiasing` smooths the edges.
    virtual void paint(QPainter* painter) = 0;

    /// Paints the item again before the next frame.
    void update();

    /// The pixels of the picture.
    QSize textureSize() const { return textureSize_; }

protected:
    /// Whether there is anything to paint. Call `update` when it changes.
    virtual bool hasPicture() const { return true; }
    /// Names all that the picture shows but its size, for an item whose first picture is often the same from one run
    /// or scene to the next: that picture is then kept as large renderings of pictures are, and read back rather than
    /// painted. Empty, as here, when the item's pictures are not kept.
    virtual QString keptPictureKey() const { return {}; }

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    QImage paintPicture();

    QSize textureSize_;
    bool dirty_ = true;
    bool painted_ = false;
};

}  // namespace solvira
