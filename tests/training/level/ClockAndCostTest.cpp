/*
 * Covers the level's clock and the price of help bought during play. The cost and format checks
 * work on plain values, while the others launch the app and let the driver's time run. The clock's
 * current time is static and outlives a single clock, so a new clock has to reset it. The shop
 * test checks price, balance, limit and the held time scale together.
 */
#include "core/save/GeneralGameManager.h"
#include "engine/Time.h"
#include "support/AppTest.h"
#include "training/level/ManagerBase.h"
#include "training/level/TempoRelogio.h"
#include "training/level/TimeFormat.h"
#include "training/level/coins/MoedasHandler.h"

namespace solvira {
namespace {

using testing::ElementsAre;

/// The prices of the uses that are allowed, five at most.
std::vector<int> pricesOf(Cost cost) {
    // The cost is passed by value, so counting uses changes this copy alone.
    std::vector<int> prices;
    for (; cost.CheckUsable() && prices.size() < 5; cost.CountNewUse()) prices.push_back(cost.CurrentCost());
    return prices;
}

TEST(Cost, FreeUsesComeFirstAndTheLastPriceStays) {
    // The limit of 3 includes the free use. In the third case the last argument, true, lifts the
    // limit of 1.
    EXPECT_THAT(pricesOf(FixedCost(3, 3, 1, false)), ElementsAre(0, 3, 3));
    EXPECT_THAT(pricesOf(VariableCost({2, 4, 8}, -1, 0, true)), ElementsAre(2, 4, 8, 8, 8));
    EXPECT_THAT(pricesOf(VariableCost({2, 4}, 1, 2, true)), ElementsAre(0, 0, 2, 4, 4));
    EXPECT_THAT(pricesOf(FixedCost(3, 0, 0, false)), ElementsAre());
}

TEST(TimeFormat, RoundsTheTotalBeforeSplittingIt) {
    // 59.6 becomes 60 before the split and so gives 01:00 and not 00:60. The half in 62.5 goes to
    // the even 62, and negative time shows as zero.
    const std::pair<double, const char*> cases[] = {{0, "00:00"},    {65.4, "01:05"}, {62.5, "01:02"},
                                                    {59.6, "01:00"}, {600, "10:00"},  {-3, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(formatTime(seconds), text);
}

using ClockAndCostTest = AppTest;

TEST_F(ClockAndCostTest, ACountdownFollowsItsMultiplierAndStopsAtZero) {
    launch();
    TempoRelogio& clock = *world().addPersistent<TempoRelogio>();
    clock.countsDown = true;
    clock.defineTempoMaximo(30);
    // Thirty seconds at half speed use up 15 of the 30.
    clock.changeTimeMultiplier(0.5);
    driver().wait(30);
    EXPECT_EQ(*clock.timerTxt, "00:15");
    EXPECT_NEAR(clock.barraTempo, 0.5, 0.01);

    // Another 12 seconds go, leaving about 3. The hit takes those, and the time must not fall
    // below 0.
    driver().wait(24);
    clock.TakeHit();
    driver().wait(0.1);
    EXPECT_EQ(*TempoRelogio::tempoAtual, 0);
}

TEST_F(ClockAndCostTest, AClockThatCountsUpStartsAtZeroAndStopsAtALoss) {
    launch();
    *TempoRelogio::tempoAtual = 500;
    const TempoRelogio& clock = *world().addPersistent<TempoRelogio>();
    // The leftover 500 must be gone, and the three seconds after the loss must not count.
    driver().wait(3);
    ManagerBase::LevelFail(1);
    driver().wait(3);
    EXPECT_NEAR(clock.secondsInFloat(), 3, 0.1);
}

TEST_F(ClockAndCostTest, NothingIsSoldPastTheLimitOrTheBalance) {
    launch();
    MoedasHandler& handler = *world().addPersistent<MoedasHandler>();
    handler.tipoCusto = MoedasHandler::Variavel;
    handler.custos = QList{2, 4};
    handler.usosGratuitos = 1;
    handler.useLimit = 2;
    handler.holdsTime = true;
    std::vector<int> paid;
    // The price is read while the signal is being delivered, so it is that of the purchase just
    // made.
    QObject::connect(&handler, &MoedasHandler::purchased, [&] { paid.push_back(handler.custo); });
    const auto buyWithADoubleTap = [&] {
        handler.open();
        EXPECT_EQ(service<Time>().scale(), 0);
        // The second click of a double tap must not buy again.
        handler.TaskOnClick();
        handler.TaskOnClick();
    };

    playerSave().carteira.SetData(5);
    // The free use and the price of 2 leave 3 coins, too few for the next price of 4.
    for (int attempt = 0; attempt < 3; ++attempt) buyWithADoubleTap();
    EXPECT_THAT(paid, ElementsAre(0, 2));
    EXPECT_EQ(playerSave().carteira.saldo, 3);

    playerSave().carteira.SetData(100);
    // The first attempt pays 4. The second is refused because the free use and the two of useLimit
    // are spent, though the balance would cover it.
    for (int attempt = 0; attempt < 2; ++attempt) buyWithADoubleTap();
    EXPECT_THAT(paid, ElementsAre(0, 2, 4));
    EXPECT_EQ(handler.usesLeft, 0);
    handler.decline();
    EXPECT_EQ(service<Time>().scale(), 1);
}

}  // namespace
}  // namespace solvira
