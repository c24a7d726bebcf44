/*
 * Builds the floor's map and converts world points to its cells.
 */
#include "games/walking/grid/Map2DGrid.h"

#include "engine/Numbers.h"

namespace solvira {

void Map2DGrid::createMap() {
    map_ = Map2D::fromTiles(colliderTiles);
    const QPointF lastCell(map_.gridsize().width() - 1, map_.gridsize().height() - 1);
    // Half the span between the outermost cell centres: 5 cells of size 2 around 0 start at -4.
    topLeft_ = *center - lastCell * *cellsize / 2;
}

QPoint Map2DGrid::worldToMap(QPointF position) const {
    const QPointF cells = (position - topLeft_) / *cellsize;
    return {roundToInt(cells.x()), roundToInt(cells.y())};
}

}  // namespace solvira
