#pragma once

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <cmath>

namespace solvira {

/// Square tiles in the world, written as rows of characters with the top row first. Cell (0, 0) is the bottom left one.
class TileGrid {
public:
    TileGrid() = default;
    /// `origin` is the world point at the grid's bottom left corner.
    TileGrid(QStringList rows, QPointF origin, double cellSize)
        : rows_(std::move(rows)), origin_(origin), cellSize_(cellSize) {}

    QSize size() const { return rows_.isEmpty() ? QSize(0, 0) : QSize(int(rows_.first().size()), int(rows_.size())); }

    /// The null character outside the grid.
    QChar tile(QPoint cell) const {
        const QString row = rows_.value(rows_.size() - 1 - cell.y());
        return cell.x() >= 0 && cell.x() < row.size() ? row[cell.x()] : QChar();
    }

    QChar tileAt(QPointF worldPoint) const { return tile(cellAt(worldPoint)); }

    QPoint cellAt(QPointF worldPoint) const {
        const QPointF cells = (worldPoint - origin_) / cellSize_;
        return {int(std::floor(cells.x())), int(std::floor(cells.y()))};
    }

    QPointF centreOf(QPoint cell) const { return origin_ + (QPointF(cell) + QPointF(0.5, 0.5)) * cellSize_; }

private:
    QStringList rows_;
    QPointF origin_;
    double cellSize_ = 1;
};

}  // namespace solvira
