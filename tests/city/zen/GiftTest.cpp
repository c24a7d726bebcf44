/*
 * Checks the resource gift: what a draw contains, when the home screen offers it, and that it is
 * credited once. comeHomeAfter moves the clock and shows the home pieces again, and it is such a
 * visit that starts, advances or ends the two-hour timer kept in the daily training save. Amounts
 * are random, so the tests compare wealth, which covers stock and wallet together, with the sum of
 * the last draw.
 */
#include <numeric>

#include "city/zen/ZenTest.h"
#include "city/zen/gift/ResourcesSettings.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "support/Training.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {
namespace {

class ZenGiftTest : public ZenTest {
protected:
    static TreinoDiarioData& day() { return playerSave().areas.treinamentoDiario; }
    static ResourcesScriptableObject& rewards() { return ResourcesScriptableObject::instance(); }
    // The sum starts from the wallet because coins are credited there and not to the stock.
    static int wealth() {
        const std::vector<int>& stock = zen().recursos.recursos;
        return std::accumulate(stock.begin(), stock.end(), playerSave().carteira.saldo);
    }
    static int drawn() {
        int total = 0;
        for (const ResourceDrop& drop : rewards().LastResources) total += drop.quantity;
        return total;
    }

    void comeHomeAfter(int minutes) {
        service<Clock>().set(service<Clock>().now().addSecs(60 * minutes));
        showTestScene("city/zen/HomePieces.qml");
        driver().wait(1);
    }
};

TEST_F(ZenGiftTest, TheDrawFollowsWeightsMergesDropsAndUsesUpTheMultiplier) {
    using enum ResourceRarity;
    rewards().Resources = {{0, AreaZenRecurso::Agua, "", Common, 1, 1},
                           {1, AreaZenRecurso::Madeira, "", Common, 1, 1},
                           {2, AreaZenRecurso::Moedas, "", Rare, 1, 1},
                           {3, AreaZenRecurso::Milho, "", Impossible, 1, 1}};
    // Chance lists an id once per unit of weight: three for a common resource, one for a rare one
    // and none for an impossible one.
    EXPECT_THAT(rewards().Chance(), testing::ElementsAre(0, 0, 0, 1, 1, 1, 2));

    // The draw yields 4 units, times 20 makes 80. The next adds only 4, so the multiplier served
    // once. Three entries for 4 units show that equal drops are merged.
    rewards().ResourcesMultiplier = 20;
    rewards().ResourceProduction();
    EXPECT_EQ(rewards().LastResources.size(), 3u);
    EXPECT_EQ(wealth(), 80);
    EXPECT_EQ(zen().recursos.quantidade(2), 0) << "coins go to the wallet";
    rewards().ResourceProduction();
    EXPECT_EQ(wealth(), 84);

    // With these values no resource is left to draw, and the result is an empty list.
    rewards().chanceCommon = rewards().chanceRare = 9;
    rewards().ResourceProduction();
    EXPECT_TRUE(rewards().LastResources.empty());
}

TEST_F(ZenGiftTest, TheFirstGiftNeedsNoTimerAndIsCreditedOnce) {
    comeHomeAfter(0);
    tapThrough({"openGift"});
    // The repeated taps must not draw or credit again.
    for (int tap = 0; tap < 3; ++tap) driver().tap("giftBox");
    driver().wait(2);
    EXPECT_GE(drawn(), 4);
    EXPECT_EQ(wealth(), drawn());
    EXPECT_EQ(component<ResourcesSettings>().resourceIcons->size(), std::ssize(rewards().LastResources));

    tapThrough({"giftButton"});
    comeHomeAfter(600);
    EXPECT_FALSE(driver().find("giftText"));
}

TEST_F(ZenGiftTest, AFinishedDayStartsTheTimerWhichCrossesMidnight) {
    service<Clock>().set(QDateTime({2027, 3, 1}, {23, 50}));
    // Takes the first gift, which needs no timer, out of the way.
    playerSave().onboarding.onBoardingResourceReceive = true;
    DesafioDiarioManager& daily = setTodaysChallenges({"Rostos"});
    finishOtherChallenges();
    comeHomeAfter(0);
    EXPECT_FALSE(day().resourceRequestActive);

    // Finishing the last challenge is not enough by itself; the next visit home writes the request
    // date.
    daily.completeChallenge(0);
    comeHomeAfter(0);
    EXPECT_TRUE(day().resourceRequestDate.startsWith("01/03/2027 23:50"));
    // It is now 0:20 on 2 March. 30 of 120 minutes have passed, which is 25 %.
    comeHomeAfter(30);
    EXPECT_TRUE(driver().showsText("1h 30min"));
    EXPECT_TRUE(driver().showsText("25 %"));
    EXPECT_FALSE(driver().canTap("openGift"));

    comeHomeAfter(90);
    tapThrough({"openGift", "giftButton", "giftButton"});
    EXPECT_TRUE(day().resourceAlreadyReceived);
    // The visit after the gift was received clears the request.
    comeHomeAfter(1);
    EXPECT_FALSE(day().resourceRequestActive);
}

TEST_F(ZenGiftTest, AnUnreadableTimerStartsAgain) {
    playerSave().onboarding.onBoardingResourceReceive = true;
    // A date in another format and an empty one both start the full two hours again, so the gift
    // is delayed but not lost.
    for (const char* stored : {"3/1/2027 9:00:00 AM", ""}) {
        day().resourceRequestActive = true;
        day().resourceRequestDate = stored;
        comeHomeAfter(0);
        EXPECT_TRUE(driver().showsText("2h 0min"));
        comeHomeAfter(120);
        EXPECT_TRUE(driver().canTap("openGift"));
    }
}

TEST_F(ZenGiftTest, TheTutorialTimerCreditsWithItsScreenHiddenAndLeavesTheFirstGift) {
    comeHomeAfter(0);
    auto& timer = component<TutResources>();
    EXPECT_FALSE(timer.resourceReceiveActive);
    // Credits at once although no timer is ready, and fills the icons of a hidden screen.
    timer.ShowResourceScreen();
    EXPECT_GE(wealth(), 4);
    EXPECT_EQ(timer.resourceIcons->size(), std::ssize(rewards().LastResources));
    EXPECT_TRUE(day().resourceAlreadyReceived);
    // The onboarding flag stays down, so the gift of the first visit is still to come.
    EXPECT_FALSE(playerSave().onboarding.onBoardingResourceReceive);
}

}  // namespace
}  // namespace solvira
