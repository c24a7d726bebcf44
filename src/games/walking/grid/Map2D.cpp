/*
 * Builds a map from rows of tiles and keeps cell access within its bounds.
 */
#include "games/walking/grid/Map2D.h"

#include "engine/space/TileGrid.h"

namespace solvira {

Map2D Map2D::fromTiles(const QStringList& rows) {
    const TileGrid tiles(rows, {}, 1);
    Map2D map(tiles.size());
    for (int y = 0; y < tiles.size().height(); ++y) {
        for (int x = 0; x < tiles.size().width(); ++x) {
            if (tiles.tile({x, y}) == kBlockedTile) map.block({x, y});
        }
    }
    return map;
}

bool Map2D::isInside(QPoint cell) const {
    return cell.x() >= 0 && cell.x() < gridsize_.width() && cell.y() >= 0 && cell.y() < gridsize_.height();
}

void Map2D::block(QPoint cell) {
    // Without the check an outside cell could land in another row: at width 5, (-1, 1) has index
    // 4, which is cell (4, 0).
    if (isInside(cell)) blocked_[indexOf(cell)] = true;
}

}  // namespace solvira
