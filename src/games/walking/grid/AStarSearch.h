#pragma once

#include <QList>
#include <limits>
#include <vector>

#include "games/walking/grid/Heap.h"
#include "games/walking/grid/Map2D.h"

namespace solvira {

/// The turning points of a walk, ending with its destination and without its start. Empty when there is no way.
using Path = QList<QPoint>;

struct AStarNode {
    static constexpr int kUnreached = std::numeric_limits<int>::max();

    static int distanceCost(QPoint a, QPoint b) { return (b - a).manhattanLength(); }

    int f() const { return g + h; }
    /// The smaller f ranks higher, and then the smaller h.
    int CompareTo(const AStarNode& other) const { return f() != other.f() ? other.f() - f() : other.h - h; }

    QPoint node;
    /// Steps from the start.
    int g = kUnreached;
    /// The estimate of the steps to the destination.
    int h = 0;
    const AStarNode* parent = nullptr;
    bool closed = false;
    int heapIndex = 0;
};

/// Finds shortest walks over four moves on a map that outlives it. Its nodes are reused from one search to the next.
class AStarSearch {
public:
    explicit AStarSearch(const Map2D& map) : map_(map) {}
    Q_DISABLE_COPY_MOVE(AStarSearch)

    /// There is no path to the start itself, to a blocked cell, or from or to a cell outside the map.
    Path findPath(QPoint start, QPoint destination);

    // The same search, one node at a time.

    void begin(QPoint start, QPoint destination);
    bool isOver() const { return endNode_ || openSet_.Count() == 0; }
    /// Expands the best open node of a search that is not over.
    void step();
    Path organizePath() const;

private:
    void clearSets();
    void walkThroughNeighbours(const AStarNode& from);
    AStarNode& nodeAt(QPoint cell) { return nodes_[map_.indexOf(cell)]; }

    const Map2D& map_;
    std::vector<AStarNode> nodes_;
    Heap<AStarNode> openSet_;
    QPoint destination_;
    /// Set once the destination has been reached.
    const AStarNode* endNode_ = nullptr;
};

}  // namespace solvira
