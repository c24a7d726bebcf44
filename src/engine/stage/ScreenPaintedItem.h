#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>

namespace solvira {

/// A painted item whose picture has as many pixels as the screen shows of it, where a plain one would have one for
/// each canvas unit: a quarter of the memory and of the painting on a window half the canvas wide. Painting still
/// happens in the item's own units. While `hasPicture` is false the item keeps no picture at all.
class ScreenPaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ScreenPaintedItem(QQuickItem* parent = nullptr);

protected:
    /// Whether there is anything to paint. Call `update` when it changes.
    virtual bool hasPicture() const { return true; }

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
};

}  // namespace solvira
