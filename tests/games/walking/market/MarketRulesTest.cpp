/*
 * Calls the market's rules directly, without playing a level: drawing a list, grouping its lines,
 * scoring a visit, growing the levels and turning the shopper. The fixture launches the app before
 * each test, which then works on the app's tables or on small values of its own.
 */
#include <set>

#include "engine/Random.h"
#include "games/walking/grid/MoveDirection.h"
#include "games/walking/market/floor/PlayerMoviment_Mercado.h"
#include "games/walking/market/rules/MercadoLevelDesign.h"
#include "games/walking/market/rules/Shelves.h"
#include "games/walking/market/rules/ShoppingList.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

class MarketRules : public AppTest {
protected:
    void SetUp() override { launch(); }
};

TEST_F(MarketRules, AListTakesEachCategoryFromItsOwnShelfAndItsCountsByPosition) {
    // Each pair holds a number of products and the count of each: {2, 1} gives two lines of 1, and
    // {1, 3} gives one line of 3. That makes three products from two shelves, with the counts 1,
    // 1, 3.
    const MercadoLevel level{.dificuldade = 5, .categories = {{2, 1}, {1, 3}}};
    Random random(3);
    for (int round = 0; round < 50; ++round) {
        const ShoppingList list = drawList(level, table<MercadoWrapper>(), random);
        std::set<QString> products;
        std::set<int> shelves;
        std::vector<int> counts;
        for (const ListLine& line : list) {
            products.insert(line.id);
            shelves.insert(shelfOf(line.id));
            counts.push_back(line.count);
        }
        EXPECT_EQ(products.size(), 3u);
        EXPECT_EQ(shelves.size(), 2u);
        EXPECT_EQ(counts, (std::vector{1, 1, 3}));
        EXPECT_EQ(linesOf(itemsOf(list)), list);
    }
}

TEST_F(MarketRules, OnlyShelvesWhoseLinesStandTogetherAreGroups) {
    // The suco parts the two higiene lines, so only geladeira counts as a group. Side by side,
    // both shelves count.
    EXPECT_EQ(checkOrganization({{"higiene_talco"}, {"geladeira_suco"}, {"higiene_shampoo"}}), 1);
    EXPECT_EQ(checkOrganization({{"higiene_talco"}, {"higiene_shampoo"}, {"geladeira_suco"}}), 2);
}

TEST_F(MarketRules, EveryProductHasItsOwnName) {
    std::set<QString> names;
    for (const QStringList& shelf : table<MercadoWrapper>().mercado) {
        for (const QString& product : shelf) names.insert(gambiarraPraPegarNomes(product));
    }
    EXPECT_EQ(names.size(), 36u);
    // An id that no shelf holds still gets a name, not an empty text.
    EXPECT_EQ(gambiarraPraPegarNomes("../nothing"), "Suco");
}

TEST_F(MarketRules, TheScoreAddsLevelAndGroupsAndTakesOffEachPenalty) {
    // The first two rows differ only in the level, 9 against 1, which is worth 100 points. A score
    // may fall below zero, and stars do not follow from it: -12 earns two stars where 175 earns
    // one.
    const ScoreConstants constants{100, 50, 10, 15, 40, 20, 5, 1};
    const struct {
        VisitTally visit;
        int score, stars;
    } cases[] = {
        {{9, 2, 4, 1, 0, 1, 30}, 175, 1},
        {{1, 2, 4, 1, 0, 1, 30}, 75, 1},
        {{27, 1, 4, 0, 0, 0, 20}, 260, 3},
        {{1, 0, 4, 2, 2, 0, 22.7f}, -12, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marketScore(constants, c.visit).score, c.score);
        EXPECT_EQ(marketStars(c.visit), c.stars);
    }
}

TEST_F(MarketRules, TheLevelsGrowWithoutJumpsAndTheStoreTimeStartsAgainWithEachTier) {
    const auto& design = table<MercadoLevelDesign>();
    const auto load = [&](int level) { return design.row(level).listSize() + design.row(level).productsCount(); };
    for (int level = 2; level <= kLastLevel; ++level) {
        EXPECT_THAT(load(level) - load(level - 1), testing::AnyOf(0, 1, 2)) << level;
        EXPECT_LT(design.planningSeconds(level), 60) << level;
    }
    // The steps run from 1 to 12 and start again at levels 13 and 25. After 36 they stay at 12, as
    // level 40 shows.
    for (const auto& [level, steps] : {std::pair{1, 1}, {12, 12}, {13, 1}, {24, 12}, {25, 1}, {36, 12}, {40, 12}})
        EXPECT_EQ(design.storeSeconds(level), steps * design.storeSecondsPerStep) << level;
}

TEST_F(MarketRules, TheShopperKeepsLookingWhereSheWalkedSideways) {
    using namespace MOVE_DIRECTION;
    // One walker takes all the steps, so their order matters: the two releases after LEFT must
    // keep the mirrored side pose, and the one after DOWN must not.
    auto& walker = *world().addPersistent<PlayerMoviment_Mercado>();
    const struct {
        int bits, andar;
        bool mirrored;
    } steps[] = {{LEFT | UP, 3, false}, {LEFT, 2, true}, {0, 5, true}, {0, 5, true}, {DOWN, 4, false}, {0, 1, false}};
    for (const auto& step : steps) {
        walker.steer(step.bits);
        EXPECT_EQ(static_cast<int>(*walker.andar), step.andar);
        EXPECT_EQ(*walker.mirrored, step.mirrored);
    }
}

}  // namespace
}  // namespace solvira
