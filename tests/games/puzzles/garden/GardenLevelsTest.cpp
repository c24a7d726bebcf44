/*
 * Checks the garden's level data without playing it: each stored solution must be as short as the
 * one an independent search finds, damaged texts must be refused, and blocked pushes must change
 * nothing. The search keeps the pots in one 64-bit word and the gardener in another, so a step is
 * a rotation and a collision is a bitwise AND.
 */
#include <QDebug>
#include <bit>
#include <set>
#include <unordered_set>

#include "engine/Content.h"
#include "games/puzzles/garden/RecordesSokoPassos.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

/// A breadth-first search on bit boards, which shares no code with the game's rules.
class GardenSolver {
public:
    explicit GardenSolver(const GardenLevel& level) : level_(level), goals_(bitsOf(level.goals)) {
        for (int y = 0; y < level.size.height(); ++y) {
            for (int x = 0; x < level.size.width(); ++x) floor_ |= bitsOf({QPoint(x, y)});
        }
        floor_ &= ~bitsOf(level.obstacles);

        // The cells from which a lone pot can reach soil; a pot anywhere else ends the search there.
        live_ = goals_;
        for (Cells known = 0; known != live_;) {
            known = live_;
            // Works backwards: a pot on a neighbour of a known cell can be pushed there only if
            // the cell behind it is floor too, for the gardener to stand on. With soil in column
            // 0, a pot in column 1 counts only if column 2 is floor.
            for (const int side : kSides) live_ |= std::rotl(known, side) & floor_ & std::rotl(floor_, -side);
        }
    }

    /// -1 when there is no solution.
    int fewestMoves() const {
        std::vector<std::pair<Cells, Cells>> front{{bitsOf({level_.start.gardener}), bitsOf(level_.start.pots)}};
        std::unordered_set<Cells> seen;
        for (int moves = 1; !front.empty(); ++moves) {
            // Takes the whole front of one depth and leaves it empty for the next, so the first
            // solution found is a shortest one.
            for (const auto& [gardener, pots] : std::exchange(front, {})) {
                for (const int side : kSides) {
                    // Rooms are at most 6 cells wide in rows of 8 bits, so a step over an edge
                    // lands on a bit that is never floor, and `next` becomes 0.
                    const Cells next = std::rotl(gardener, side) & floor_;
                    const Cells beyond = std::rotl(next & pots, side) & live_ & ~pots;
                    if (!next || ((next & pots) && !beyond)) continue;

                    const Cells after = (pots & ~next) | beyond;
                    if (after == goals_) return moves;
                    // The pots stay below bit 56, so the gardener's cell number fits above them
                    // and one word identifies the state.
                    const Cells key = after | Cells(std::countr_zero(next)) << kFirstUnusedBit;
                    if (seen.insert(key).second) front.emplace_back(next, after);
                }
            }
        }
        return -1;
    }

private:
    using Cells = quint64;
    static constexpr int kRowBits = 8;
    static constexpr int kFirstUnusedBit = 56;
    static constexpr int kSides[] = {-1, 1, -kRowBits, kRowBits};

    static Cells bitsOf(const QList<QPoint>& cells) {
        Cells bits = 0;
        // The cell in column 2 of row 1 is bit 10.
        for (const QPoint cell : cells) bits |= Cells(1) << (cell.y() * kRowBits + cell.x());
        return bits;
    }

    // Held by reference, so the level must outlive the solver.
    const GardenLevel& level_;
    Cells goals_;
    Cells floor_ = 0;
    Cells live_ = 0;
};

using GardenLevelsTest = AppTest;

TEST_F(GardenLevelsTest, EveryLevelIsDistinctFitsAPhoneAndItsSolutionIsTheShortest) {
    launch();
    const RecordesSokoPassos levels;
    std::set<QString> rooms;
    for (int index = 0; index < kLastLevel; ++index) {
        SCOPED_TRACE(index + 1);
        const GardenLevel& level = levels.fases[index];
        // Must stop the test before the solver runs, whose board relies on this size.
        ASSERT_LE(std::max(level.size.width(), level.size.height()), 6);
        // The solver compares the pots with the goals as whole sets, which can only match when
        // their numbers do.
        ASSERT_EQ(level.goals.size(), level.start.pots.size());
        EXPECT_EQ(GardenSolver(level).fewestMoves(), levels.passosMin(index));
        EXPECT_NEAR(levels.passosMin(index), levels.passosMin(std::max(index - 1, 0)), 4) << "a jump";
        // Leaves out the pots and the gardener: two levels in the same room count as a repeat even
        // if they start differently.
        EXPECT_TRUE(rooms.insert(QDebug::toString(level.size) + QDebug::toString(level.obstacles)).second);
    }
}

TEST_F(GardenLevelsTest, ADamagedLevelIsRefused) {
    // The sound text also shows that Windows line ends are accepted.
    EXPECT_NO_THROW(GardenLevel::parse("#####\r\n#@$.#\r\n#####\r\nSolution: R\r\n", "sound"));
    for (const char* text :
         {"", "#####\n#@$.#\n#####", "#####\n#@$.#\n#####\nSolution: L", "#####\n#@$.#\n#####\nSolution: X",
          "#####\n#@$. \n#####\nSolution: R", "#####\n# $.#\n#####\nSolution: R", "#####\n#@$.#\n###\nSolution: R",
          "#####\n#@ *#\n#####\nSolution: R"})
        EXPECT_THROW(GardenLevel::parse(text, "damaged"), ContentError) << text;
}

TEST_F(GardenLevelsTest, APotStopsAtAPotAndAtAWall) {
    GardenLevel level;
    level.size = {4, 1};
    // Cell 3 is free, so it is the second pot alone that stops the first; in the other placement
    // the room ends behind the pot.
    const GardenPlacement inARow{{0, 0}, {{1, 0}, {2, 0}}};
    const GardenPlacement atTheWall{{2, 0}, {{3, 0}}};
    for (const GardenPlacement& from : {inARow, atTheWall}) {
        EXPECT_EQ(level.move(from, {1, 0}).kind, GardenMove::PotBlocked);
        EXPECT_EQ(level.move(from, {1, 0}).after, from);
    }
    EXPECT_EQ(SpriteOrderFlowers({2, -3}), 231);
}

}  // namespace
}  // namespace solvira
