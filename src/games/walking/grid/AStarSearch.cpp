/*
 * Runs A* over the free cells of a map, in one go with findPath() or node by node with begin(),
 * step() and organizePath(). Each step closes the best open node and offers its neighbours a way
 * through it. The parent links left behind are then read backwards and reduced to turning points.
 */
#include "games/walking/grid/AStarSearch.h"

#include <algorithm>
#include <array>

namespace solvira {

namespace {

// The order decides among walks of equal length.
constexpr std::array<QPoint, 4> kPossibleMoves{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

}  // namespace

Path AStarSearch::findPath(QPoint start, QPoint destination) {
    begin(start, destination);
    while (!isOver()) step();
    return organizePath();
}

void AStarSearch::clearSets() {
    nodes_.assign(map_.cellCount(), AStarNode{});
    openSet_ = Heap<AStarNode>(map_.cellCount());
    endNode_ = nullptr;
}

void AStarSearch::begin(QPoint start, QPoint destination) {
    clearSets();
    // Returning here leaves the open set empty, so isOver() holds at once and organizePath() gives
    // an empty path.
    if (start == destination || !map_.isInside(start) || !map_.isFree(destination)) return;
    destination_ = destination;
    nodeAt(start) = {.node = start, .g = 0, .h = AStarNode::distanceCost(start, destination)};
    openSet_.Add(nodeAt(start));
}

void AStarSearch::step() {
    AStarNode& best = openSet_.RemoveFirst();
    best.closed = true;
    walkThroughNeighbours(best);
}

void AStarSearch::walkThroughNeighbours(const AStarNode& from) {
    for (const QPoint move : kPossibleMoves) {
        const QPoint cell = from.node + move;
        if (!map_.isFree(cell)) continue;
        AStarNode& next = nodeAt(cell);
        // An unreached cell holds the largest int and passes. A tie passes too, so the later
        // parent replaces the earlier one.
        if (next.closed || next.g < from.g + 1) continue;

        next.node = cell;
        next.parent = &from;
        next.g = from.g + 1;
        next.h = AStarNode::distanceCost(cell, destination_);
        // Stopping at first touch still gives a shortest walk: the node being expanded has h = 1,
        // so its f, the lowest among the open nodes, equals the length of this walk.
        if (cell == destination_) {
            endNode_ = &next;
            return;
        }
        openSet_.Contains(next) ? openSet_.UpdateItem(next) : openSet_.Add(next);
    }
}

Path AStarSearch::organizePath() const {
    if (!endNode_) return {};
    Path path{endNode_->node};
    for (const AStarNode* at = endNode_; at->parent; at = at->parent) {
        const QPoint before = at->parent->node;
        const QPoint kept = path.last();
        // A cell is a turn when the one before it differs from the last kept point on both axes.
        // For (0,0), (1,0), (2,0), (2,1), (2,2) this keeps (2,2) and (2,0).
        if (before.x() != kept.x() && before.y() != kept.y()) path.append(at->node);
    }
    std::ranges::reverse(path);
    return path;
}

}  // namespace solvira
