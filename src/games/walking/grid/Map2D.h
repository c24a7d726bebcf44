#pragma once

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <vector>

namespace solvira {

/// Which cells of a floor can be walked on. Cell (0, 0) has the smallest x and y.
class Map2D {
public:
    static constexpr QChar kBlockedTile = u'#';

    /// All cells are free.
    explicit Map2D(QSize gridsize = {0, 0}) : gridsize_(gridsize), blocked_(gridsize.width() * gridsize.height()) {}

    /// From rows of tiles as they look on the screen, the top row first.
    static Map2D fromTiles(const QStringList& rows);

    QSize gridsize() const { return gridsize_; }
    int cellCount() const { return static_cast<int>(blocked_.size()); }
    /// A number below `cellCount` for a cell inside the map.
    int indexOf(QPoint cell) const { return cell.y() * gridsize_.width() + cell.x(); }

    bool isInside(QPoint cell) const;
    bool isFree(QPoint cell) const { return isInside(cell) && !blocked_[indexOf(cell)]; }
    void block(QPoint cell);

private:
    QSize gridsize_;
    std::vector<bool> blocked_;
};

}  // namespace solvira
