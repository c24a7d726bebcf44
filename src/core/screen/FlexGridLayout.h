#pragma once

#include <QQuickItem>

namespace solvira {

/// Fills its area with the smallest square grid that holds its shown children.
class FlexGridLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
};

}  // namespace solvira
