#pragma once

#include "engine/Component.h"
#include "games/walking/grid/Map2D.h"

namespace solvira {

/// A scene's floor: a `Map2D` laid over the world. The map is built once, when the component awakes.
class Map2DGrid : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The rows of the floor, the top one first; "#" is an obstacle.
    STATE(QStringList, colliderTiles)
    /// In world units.
    STATE(double, cellsize, 1)
    /// The world point in the middle of the floor.
    STATE(QPointF, center)

public:
    const Map2D& map() const { return map_; }

    /// The nearest cell, which may lie outside the map.
    QPoint worldToMap(QPointF position) const;
    /// The centre of a cell.
    QPointF mapToWorld(QPoint cell) const { return topLeft_ + QPointF(cell) * *cellsize; }
    bool isFreeAt(QPointF position) const { return map_.isFree(worldToMap(position)); }

    void createMap();

protected:
    void onAwake() override { createMap(); }

private:
    Map2D map_;
    /// The centre of cell (0, 0).
    QPointF topLeft_;
};

}  // namespace solvira
