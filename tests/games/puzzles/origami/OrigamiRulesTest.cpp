/*
 * Checks the rules of the origami board on plain data, with no scene running: neighbouring slots,
 * the effect of one step on a chain, and how levels, chains and time used turn into score, stars
 * and row cuts.
 */
#include <gmock/gmock.h>

#include "games/puzzles/origami/OrigamiScore.h"
#include "games/puzzles/origami/board/ChainRules.h"

namespace solvira {
namespace {

using testing::ElementsAre;

/// Three slots to a column; each number is a shape and a colour, as tens and units.
BoardLayout layoutOf(std::initializer_list<int> figures) {
    BoardLayout board{{3}, {}};
    for (const int figure : figures) board.papers.emplace_back(Paper{figure / 10, figure % 10});
    return board;
}

TEST(OrigamiRules, NeighboursNeverWrapAroundAColumn) {
    const TargetsMovimentos targets{4};
    // With four slots to a column, 4 and 5 follow each other in number but stand in different
    // columns, so neither lists the other.
    EXPECT_THAT(targets.posiveisMovimentos(1), ElementsAre(2, 5));
    EXPECT_THAT(targets.posiveisMovimentos(4), ElementsAre(3, 8));
    EXPECT_THAT(targets.posiveisMovimentos(5), ElementsAre(6, 9, 1));
    EXPECT_THAT(targets.posiveisMovimentos(6), ElementsAre(7, 5, 10, 2));
    EXPECT_THAT(targets.posiveisMovimentos(12), ElementsAre(11, 8));
}

TEST(OrigamiRules, EachStepComparesOnlyWithTheFigureBefore) {
    // Slot 2 (12) joins 1 (11) by shape and 5 (22) joins 2 by colour, though 1 and 5 share
    // nothing. Slot 3 is a neighbour that does not match, slot 4 no neighbour of 2 at all.
    const BoardLayout board = layoutOf({11, 12, 33, 21, 22, 44, 55, 66, 77});
    EXPECT_EQ(chainStep(board, {1}, 2), ChainStep::Append);
    EXPECT_EQ(chainStep(board, {1, 2}, 5), ChainStep::Append);
    EXPECT_EQ(chainStep(board, {1, 2}, 1), ChainStep::StepBack);
    EXPECT_EQ(chainStep(board, {1, 2}, 3), ChainStep::Invalid);
    EXPECT_EQ(chainStep(board, {1, 2}, 4), ChainStep::Ignore);
    // Slot 1 touches 4 and shares its colour, but it is already in the chain and not the figure
    // just before.
    EXPECT_EQ(chainStep(board, {1, 2, 5, 4}, 1), ChainStep::Invalid);

    EXPECT_THAT(VerificaConexao(board), ElementsAre(1, 2, 5));
    // Here 33 and 34 share a shape but are not neighbours, which leaves only the pair 11 and 12.
    EXPECT_THAT(VerificaConexao(layoutOf({11, 12, 33, 34, 55, 44, 66, 77, 88})), testing::IsEmpty());
}

TEST(OrigamiRules, ScoreStarsAndCuts) {
    OrigamiCombos combos;
    for (const int length : {3, 4, 5, 6, 7, 12, 18}) combos.count(length);
    const OrigamiScoring scoring{1000, 2000, 100, 10, 1, -0.5};
    // The steps come at 3, 9 and 27, so each pair of levels tests both sides of a bound.
    for (const auto& [level, steps] : {std::pair{2, 0}, {3, 1}, {8, 1}, {9, 2}, {26, 2}, {27, 3}})
        EXPECT_EQ(origamiScore(scoring, level, 5, combos), 3020 + 100 * steps) << level;

    for (const auto& [used, stars] : {std::pair{32, 3}, {33, 2}, {49, 2}, {50, 1}})
        EXPECT_EQ(origamiStars(101, used), stars) << used;
    for (const auto& [level, cuts] : {std::pair{9, 1}, {10, 2}, {29, 3}, {30, 4}}) EXPECT_EQ(rowCutsOf(level), cuts);
}

}  // namespace
}  // namespace solvira
