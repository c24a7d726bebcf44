/*
 * Turns an item's world position, size and layer into the pixels and z of its parent WorldView.
 * place() and sort() run again when the item's own values or the view's change. Without a
 * WorldView as parent, both do nothing.
 */
#include "engine/space/WorldItem.h"

namespace solvira {

namespace {

// With layers "back" and "front", order 5 in "front" gives z = 2 * 100000 + 5 = 200005. An
// unlisted layer counts as 0, behind the listed ones. Orders that differ by 100000 or more would
// cross into another layer.
constexpr double kOrdersPerLayer = 100'000;

}  // namespace

WorldItem::WorldItem(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &WorldItem::worldPositionChanged, this, &WorldItem::place);
    connect(this, &WorldItem::worldSizeChanged, this, &WorldItem::place);
    connect(this, &WorldItem::pivotChanged, this, &WorldItem::place);
    connect(this, &QQuickItem::widthChanged, this, &WorldItem::place);
    connect(this, &QQuickItem::heightChanged, this, &WorldItem::place);
    connect(this, &WorldItem::sortingLayerChanged, this, &WorldItem::sort);
    connect(this, &WorldItem::sortingOrderChanged, this, &WorldItem::sort);
    // While the base constructor sets the parent, the override of itemChange() is not yet in
    // force.
    attachTo(parent);
}

void WorldItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemParentHasChanged) attachTo(data.item);
    QQuickItem::itemChange(change, data);
}

void WorldItem::attachTo(QQuickItem* parent) {
    // Otherwise the old view would go on placing the item, and a return to it would connect twice.
    if (attached_) attached_->disconnect(this);
    attached_ = parent;
    if (!view()) return;
    connect(view(), &WorldView::projectionChanged, this, &WorldItem::place);
    connect(view(), &WorldView::sortingLayersChanged, this, &WorldItem::sort);
    place();
    sort();
}

void WorldItem::place() {
    if (!view()) return;
    // The size comes first because the position uses it: 200 by 100 pixels with pivot (0.5, 1)
    // starts 100 left of and 100 above the pivot's point.
    if (worldSize->isValid()) setSize(*worldSize * *view()->pixelsPerUnit);
    setPosition(view()->toView(worldPosition) - QPointF(width() * pivot->x(), height() * pivot->y()));
}

void WorldItem::sort() {
    if (view())
        setZ(static_cast<double>(view()->sortingLayers->indexOf(*sortingLayer) + 1) * kOrdersPerLayer + sortingOrder);
}

}  // namespace solvira
