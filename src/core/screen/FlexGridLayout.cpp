/*
 * Lays out children in equal cells, row by row. Changes only request a polish, so several of them
 * before a frame share one layout pass.
 */
#include "core/screen/FlexGridLayout.h"

#include <cmath>

namespace solvira {

void FlexGridLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    if (change == ItemChildRemovedChange) data.item->disconnect(this);
    polish();
}

void FlexGridLayout::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(geometry, oldGeometry);
    polish();
}

void FlexGridLayout::updatePolish() {
    QList<QQuickItem*> cells = childItems();
    // A repeater is itself a child item and would otherwise take up a cell.
    cells.removeIf([](const QQuickItem* child) { return !child->isVisible() || child->inherits("QQuickRepeater"); });
    // Five cells give three columns, and index 4 lands in row 1, column 1. With no cells this is
    // 0, but the loop dividing by it never runs.
    const int columns = static_cast<int>(std::ceil(std::sqrt(cells.size())));
    for (int index = 0; index < cells.size(); ++index) {
        const QSizeF cellSize = size() / columns;
        const auto [row, column] = std::div(index, columns);
        cells[index]->setPosition({cellSize.width() * column, cellSize.height() * row});
        cells[index]->setSize(cellSize);
    }
}

}  // namespace solvira
