/*
 * Checks the kitten game's rules apart from its scenes: which head a tap picks, which coats are
 * drawn, which meow follows another, how a round scores and how level difficulty rises. The plain
 * tests call the rule functions with made-up heads, rows and a seeded Random. The two on
 * KittenLevels launch the app first, and the last of them walks the game's own level table.
 */
#include "games/walking/kittens/KittenRules.h"

#include <set>

#include "engine/Random.h"
#include "engine/Table.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

std::vector<int> coatsOf(const std::vector<KittenSpawn>& kittens) {
    std::vector<int> coats;
    for (const KittenSpawn& kitten : kittens) coats.push_back(kitten.coat);
    return coats;
}

TEST(KittenRules, ATapPicksTheHeadUnderTheFingerElseTheFrontMostWithinReach) {
    const KittenHead back{{0, 1}, sortingOrderAt(1)};
    const KittenHead front{{0, 0}, sortingOrderAt(0)};
    const KittenHead locked{{0, 0}, sortingOrderAt(0), true};

    EXPECT_EQ(pickKitten(std::array{back, front}, {0, 1}), 0u);
    // The tap is 0.4 from the back head and 1.4 from the front one: the head under the finger wins
    // over the nearer layer.
    EXPECT_EQ(pickKitten(std::array{back, front}, {0, 1.4}), 0u);
    // Half-way between the two, at 0.5 from both, the front one is picked.
    EXPECT_EQ(pickKitten(std::array{back, front}, {0, 0.5}), 1u);
    EXPECT_EQ(pickKitten(std::array{back, front}, {1.5, 0}), 1u);
    // Two heads alike in place and order: the first in the array wins.
    EXPECT_EQ(pickKitten(std::array{front, front}, {0, 1}), 0u);
    EXPECT_EQ(pickKitten(std::array{back, locked}, {0, 1}), 0u);
    // The locked head in front takes this tap and yields nothing; the tap doesn't fall through to
    // the free one behind. Above, right on the back head, the locked one is no hindrance.
    EXPECT_EQ(pickKitten(std::array{back, locked}, {0, 0.5}), std::nullopt);
    // The reach ends just short of 2: a tap at exactly 2 misses, one at 1.99 hits.
    EXPECT_EQ(pickKitten(std::array{front}, {2, 0}), std::nullopt);
    EXPECT_EQ(pickKitten(std::array{front}, {1.99, 0}), 0u);
}

TEST(KittenRules, CoatsAreAllDifferentOrComeInGroups) {
    Random random(1);
    const gatinhosLevel different;
    // The fixed seed makes the draw repeatable; another draw from this Random put before it would
    // change the pair.
    EXPECT_EQ(coatsOf(drawKittens(different, true, 2, 12, random)), (std::vector{5, 7}));

    // Twenty kittens asked for with twelve coats: the count is cut to twelve rather than a coat
    // used twice.
    const std::vector<int> tooMany = coatsOf(drawKittens(different, false, 20, 12, random));
    EXPECT_EQ(tooMany.size(), 12u);
    EXPECT_EQ(std::set(tooMany.begin(), tooMany.end()).size(), 12u);

    const gatinhosLevel triplets{true, 7, VelocidadeGatinho::Medio};
    const std::vector<KittenSpawn> kittens = drawKittens(triplets, false, 7, 12, random);
    const std::vector<int> coats = coatsOf(kittens);
    EXPECT_EQ(kittens.back().name, "gatinho.6");
    // Seven kittens fall into groups of three, three and one, so places 0, 3 and 6 each start a
    // new coat.
    EXPECT_EQ(std::ranges::count(coats, coats[0]), 3);
    EXPECT_EQ(std::ranges::count(coats, coats[3]), 3);
    EXPECT_EQ(std::ranges::count(coats, coats[6]), 1);
}

TEST(KittenRules, AMeowNeverRepeats) {
    Random random(1);
    std::set<int> heard;
    // No meow has the number -1, so the first draw is free. The exchange hands the old meow to the
    // comparison and stores the new one for the next turn.
    for (int i = 0, previous = -1; i < 50; ++i) {
        const int meow = nextMeow(previous, random);
        EXPECT_NE(meow, std::exchange(previous, meow));
        heard.insert(meow);
    }
    EXPECT_EQ(heard, (std::set{2, 3, 4}));
}

class KittenLevels : public AppTest {
    void SetUp() override { launch(); }
};

TEST_F(KittenLevels, AFlawlessRoundCountsEachKittenTwiceInItsScore) {
    FeedTally tally;
    // Both checks run on the same tally before it is scored, and so the four kittens weigh double
    // in the 153.
    EXPECT_TRUE(tally.verificaSeAlimentouTodos(std::array{1, 1, 1, 1}));
    EXPECT_TRUE(tally.countAll(std::array{1, 1, 1, 1}));

    GatinhosDificuldade levels;
    levels.baseScore = 100;
    levels.multiplierDif = 10;
    levels.catScoreMultiplier = 5;
    levels.extraTimePenalty = 2;
    levels.dificuladeGatinho[9] = {false, 4, VelocidadeGatinho::Lento, 5, Nivel::medio};
    EXPECT_EQ(levels.score(9, tally._nDegatosAlimentados, 23.5, 10), 153);
}

TEST_F(KittenLevels, RiseWithoutJumps) {
    // Kittens that differ can be told by their coats; each look-alike has to be followed by eye.
    const auto effort = [](const gatinhosLevel& row) {
        // The look-alikes a player must follow are limited by the group size: seven alike in
        // groups of three count as 7 + 3 plus the speed, seven different ones as 7 plus the speed.
        const int twins = row.igual ? std::min(row.quantidade, row.GetMaxGatinhosRepetidos()) : 0;
        return row.quantidade + twins + row.GetSpeed();
    };
    const auto& rows = table<GatinhosDificuldade>().dificuladeGatinho;
    // The measure is the hardest level so far, not the one before, so several small steps down
    // can't add up to more than 2. It is raised only after both checks, or a jump would be
    // compared with itself.
    double hardest = effort(rows.front());
    for (const gatinhosLevel& row : rows) {
        EXPECT_LE(effort(row), hardest + 2) << "level " << &row - rows.data() + 1;
        EXPECT_GE(effort(row), hardest - 2) << "level " << &row - rows.data() + 1;
        hardest = std::max(hardest, effort(row));
    }
}

}  // namespace
}  // namespace solvira
