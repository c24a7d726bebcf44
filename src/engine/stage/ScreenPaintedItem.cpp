#include "engine/stage/ScreenPaintedItem.h"

#include <QQuickWindow>

#include "engine/App.h"
#include "engine/stage/Stage.h"

namespace solvira {

ScreenPaintedItem::ScreenPaintedItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(&service<Stage>(), &Stage::canvasResized, this, &QQuickItem::polish);
}

QSGNode* ScreenPaintedItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) {
    if (hasPicture()) return QQuickPaintedItem::updatePaintNode(oldNode, data);
    // As the base class does for an item of no size.
    delete oldNode;
    return nullptr;
}

void ScreenPaintedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) polish();
}

void ScreenPaintedItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange) polish();
}

void ScreenPaintedItem::updatePolish() {
    QQuickPaintedItem::updatePolish();
    if (!window() || size().isEmpty()) return;
    // Never fewer pixels than the stage's: a popup may still be growing.
    const double stageScale = service<Stage>().canvas().scale();
    const double ownScale = QLineF(mapToScene({0, 0}), mapToScene({0, 1})).length();
    const QSize pixels = (size() * std::max(stageScale, ownScale) * window()->effectiveDevicePixelRatio()).toSize();
    setTextureSize(pixels.expandedTo({1, 1}));
}

}  // namespace solvira
