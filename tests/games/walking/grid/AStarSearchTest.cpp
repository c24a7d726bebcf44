/*
 * Tests the heap that orders a search's open cells and the path search on grid maps. The search is
 * checked twice: against paths worked out by hand, and against the step counts of a plain flood on
 * random maps.
 */
#include "games/walking/grid/AStarSearch.h"

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace solvira {
namespace {

struct Ranked {
    // Positive when this item ranks higher, which brings it out of the heap earlier.
    int CompareTo(const Ranked& other) const { return rank - other.rank; }
    int rank = 0;
    int heapIndex = 0;
};

TEST(Heap, GivesTheHighestFirstAndKnowsItsOwnItems) {
    std::vector<Ranked> items{{5}, {3}, {9}, {1}, {7}};
    // Equal in rank to the top item and with the default index 0, so Contains must recognise the
    // item itself, not its values.
    const Ranked stranger{9};
    Heap<Ranked> heap(5);
    for (Ranked& item : items) heap.Add(item);
    EXPECT_FALSE(heap.Contains(stranger));

    items[3].rank = 8;
    // Raising 1 to 8 must move the item up, to come out second.
    heap.UpdateItem(items[3]);
    std::vector<int> taken;
    while (heap.Count() > 0) {
        const Ranked& first = heap.RemoveFirst();
        EXPECT_FALSE(heap.Contains(first));
        taken.push_back(first.rank);
    }
    EXPECT_EQ(taken, (std::vector{9, 8, 7, 5, 3}));
}

TEST(AStarSearch, GivesTheTurningPointsOfAShortestWalk) {
    const Map2D open({5, 5});
    // Rows are listed from the top while y counts from the bottom, so the wall fills x = 2 from y
    // = 0 to 3 and the way round is at y = 4.
    const Map2D wall = Map2D::fromTiles({"......", "......", "..#...", "..#...", "..#...", "..#..."});
    const Map2D closed = Map2D::fromTiles({"..#.", "..##", "...."});
    const struct {
        const Map2D& map;
        QPoint start, destination;
        // Holds the corners and the destination but not the start; it is empty when there is no
        // way or no step to take.
        Path expected;
    } cases[] = {
        {open, {0, 0}, {2, 2}, {{2, 0}, {2, 2}}},
        {open, {2, 2}, {0, 0}, {{0, 2}, {0, 0}}},
        {open, {0, 0}, {4, 0}, {{4, 0}}},
        {open, {0, 0}, {1, 1}, {{1, 0}, {1, 1}}},
        {wall, {0, 0}, {4, 0}, {{1, 0}, {1, 4}, {3, 4}, {3, 0}, {4, 0}}},
        {open, {1, 1}, {1, 1}, {}},
        {open, {1, 1}, {5, 1}, {}},
        {open, {-1, 1}, {2, 1}, {}},
        {wall, {0, 0}, {2, 0}, {}},
        {closed, {0, 0}, {3, 2}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AStarSearch(c.map).findPath(c.start, c.destination), c.expected) << "case " << &c - cases;
    }
}

/// The steps from `start` to every cell by flooding the map; -1 where there is no way.
std::vector<int> flood(const Map2D& map, QPoint start) {
    std::vector<int> steps(map.cellCount(), -1);
    // The start gets 0 even if it is blocked, so the search must also be able to leave a blocked
    // cell.
    steps[map.indexOf(start)] = 0;
    for (QList<QPoint> queue{start}; !queue.isEmpty(); queue.removeFirst()) {
        const QPoint at = queue.first();
        for (const QPoint next : {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)}) {
            if (!map.isFree(next) || steps[map.indexOf(next)] >= 0) continue;
            steps[map.indexOf(next)] = steps[map.indexOf(at)] + 1;
            queue.append(next);
        }
    }
    return steps;
}

TEST(AStarSearch, AgreesWithAFloodOnRandomMaps) {
    constexpr int kSide = 12;
    Random random(7);
    const auto anyCell = [&] { return QPoint(random.range(0, kSide), random.range(0, kSide)); };
    for (int round = 0; round < 40; ++round) {
        Map2D map({kSide, kSide});
        // Draws may repeat, so at most 45 of the 144 cells are blocked.
        for (int i = 0; i < 45; ++i) map.block(anyCell());
        // One search serves twenty destinations, so anything left over from an earlier path would
        // show up as a wrong length.
        AStarSearch search(map);
        const QPoint start = anyCell();
        const std::vector<int> shortest = flood(map, start);
        for (int i = 0; i < 20; ++i) {
            const QPoint destination = anyCell();
            int steps = 0;
            QPoint at = start;
            for (const QPoint turn : search.findPath(start, destination)) {
                ASSERT_TRUE(turn.x() == at.x() || turn.y() == at.y());
                // Adds up the straight legs: (0,0) to (2,0) to (2,2) is 2 + 2 = 4 steps.
                steps += AStarNode::distanceCost(std::exchange(at, turn), turn);
            }
            // The flood marks an unreachable cell −1, while the empty path adds up to 0.
            EXPECT_EQ(steps, std::max(shortest[map.indexOf(destination)], 0));
        }
    }
}

}  // namespace
}  // namespace solvira
