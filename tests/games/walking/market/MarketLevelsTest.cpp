/*
 * Plays the market from the planning screen to the checkout with MarketBot, in free play, in
 * training and as a replayed tutorial. The list is read first, as it can't be taken from the
 * planning screen once the store is open; then the items are bought and paid for, and the result
 * is compared with stars, points, coins and levels. Save and preferences last through a test, so
 * rounds that must not affect each other reset them in between.
 */
#include <iostream>

#include "core/save/GeneralGameManager.h"
#include "engine/Time.h"
#include "engine/stage/Scenes.h"
#include "games/walking/market/MarketBot.h"
#include "games/walking/market/MarketVisit.h"
#include "games/walking/market/floor/tempoMercado.h"
#include "games/walking/market/planning/tempoLista.h"
#include "games/walking/market/rules/Shelves.h"
#include "platform/Preferences.h"
#include "training/difficulty/Nivel.h"
#include "training/reports/HabilidadeTrabalhada.h"

namespace solvira {
namespace {

class MarketLevels : public MarketBot {
protected:
    int levelOnStage() { return component<MarketVisit>().level; }

    /// Plays the round on the planning screen, leaving out the list's last items.
    void playRound(int forgotten) {
        const QStringList items = itemsOf(readList());
        enterStore();
        // Forgetting more items than the list has buys none, rather than asking for a negative
        // length.
        buy(items.mid(0, std::max<qsizetype>(items.size() - forgotten, 0)));
        checkOut();
    }
};

TEST_F(MarketLevels, AnOlderPlayerWinsEveryLevelAndGoesOnIntoEndlessPlay) {
    const Time& time = service<Time>();
    Slips slips;
    LevelTimes times;
    driver().loadScene("DescricaoMercado");
    tapAndAwaitScene("playButton");
    tapAndAwaitScene("level_1");
    // One round past the last level, to see that endless play goes on from it.
    for (int level = 1; level <= kLastLevel + 1; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(levelOnStage(), level);
        const double start = time.now();
        const auto lines = static_cast<double>(readList().size());
        // He reads each line of the list before he sorts it.
        driver().wait(olderPace::kSecondsToNotice + olderPace::kSecondsPerTap * lines);
        groupList();
        // Read again after grouping, because the items are fetched in this order: neighbours from
        // one shelf need no walk in between.
        const QStringList items = itemsOf(readList());
        EXPECT_GT(*component<tempoLista>().barraTempo, 0.2) << "planning time to spare";
        enterStore();
        driver().wait(olderPace::kSecondsToNotice);
        buy(items, &slips);
        checkOut();
        EXPECT_GT(*component<tempoMercado>().barraTempo, 0.2) << "store time to spare";

        const ShownResult result = awaitResult();
        // The endless round is left out of the times, which are kept for the real levels.
        if (level <= kLastLevel) times.add(level, time.now() - start);
        ASSERT_TRUE(result.won);
        EXPECT_GE(result.stars, 1);
        // Endless play has no entry of its own and keeps its best result in the last level's.
        EXPECT_EQ(playerSave().mercado.levels[std::min(level, kLastLevel) - 1].bestTime, result.points);
        if (level == 12 || level == 24) {
            tap("nextLevelButton");
            tapAndAwaitScene("nextTierButton");
        } else {
            tapAndAwaitScene("nextLevelButton");
        }
    }
    // Two coins for each of the 37 wins. The highest level goes on rising in endless play and
    // stands at 38.
    EXPECT_EQ(coins(), 2 * 37);
    EXPECT_EQ(gameRecord().highestLevel, 38);
    EXPECT_LE(times.longestDay(game.id), olderPace::kSecondsOfADay / 3);
    std::cout << times.summary(game.id) << "\n";
}

TEST_F(MarketLevels, AnOlderPlayersHardDayOfShoppingFitsInAThirdOfTenMinutes) {
    Slips slips;
    const auto [rounds, seconds] = playHardDay([&] {
        const QStringList items = itemsOf(readList());
        driver().wait(olderPace::kSecondsToNotice + olderPace::kSecondsPerTap * static_cast<double>(items.size()));
        enterStore();
        driver().wait(olderPace::kSecondsToNotice);
        buy(items, &slips);
        checkOut();
    });
    // Exactly two rounds fit in the day here, against three for the kittens.
    EXPECT_EQ(rounds, 2);
    EXPECT_LE(seconds, olderPace::kSecondsOfADay / 3);
}

TEST_F(MarketLevels, OneForgottenItemLosesTheLevel) {
    pace = 0.1;
    for (const int level : {1, 8, 20, 36}) {
        SCOPED_TRACE(level);
        QStringList items = shopAt(level);
        // Taken off the list, so that buy fetches everything but this one.
        const QString forgotten = items.takeLast();
        buy(items);
        checkOut();
        // One frame lets the mark on the missing item appear; it is looked for before the result
        // takes over.
        driver().frame();
        EXPECT_TRUE(driver().find("missing_" + forgotten));
        EXPECT_FALSE(awaitResult().won);
        EXPECT_TRUE(driver().showsText("Faltou: " + gambiarraPraPegarNomes(forgotten) + "."));
        // The level stays where it is, ready to be tried again, and no star is noted.
        EXPECT_EQ(preference(marketKey::kLevel), level);
        EXPECT_EQ(gameRecord().starsAt(level - 1), 0);
    }
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(eventsNamed("game_fail").size(), 4u);
    // Opening the next level after a loss isn't logged as quitting.
    EXPECT_THAT(eventsNamed("game_quit"), testing::IsEmpty());
}

TEST_F(MarketLevels, SlipsCostStarsButNeverTheBestResultAndReachTheReport) {
    setCoins(3);
    QStringList items = shopAt(2);
    // The product that isn't on the list goes first, and the list itself is still bought in full,
    // so the round is won with one slip: two stars and 141 - 15 = 126 points.
    buy(QStringList{anotherProduct(items)} + items);
    checkOut();
    const ShownResult first = awaitResult();
    EXPECT_EQ(first.stars, 2);
    EXPECT_EQ(first.points, 141 - 15);

    tapAndAwaitScene("restartButton");
    ASSERT_EQ(levelOnStage(), 2);
    items = itemsOf(readList());
    enterStore();
    // Looking at the list in the store has to be confirmed and is logged as a purchase; it costs
    // this otherwise flawless round two stars.
    tap("listButton");
    tap("listPanelYes");
    driver().wait(2.5);
    tap("listButton");
    buy(items);
    checkOut();
    const ShownResult second = awaitResult();
    EXPECT_EQ(second.stars, 1);
    // The weaker second try leaves the record at the first one's points and stars.
    EXPECT_EQ(second.record, first.points);
    EXPECT_EQ(gameRecord().starsAt(1), 2);
    EXPECT_EQ(coins(), 2 + 1);
    EXPECT_EQ(eventsNamed("buy_action").at(0)["special_action"], "lista");

    const auto report = HabilidadeTrabalhada{"Mercado"}.loadData(playerSave());
    // The report follows the latest try, down to its single star, although the record above keeps
    // the better first one.
    EXPECT_THAT(report, testing::ElementsAre(3, 1, testing::DoubleNear(4, 0.2), 141 - 20, 1));
}

TEST_F(MarketLevels, TrainingRaisesAFlawlessPlayerAndLowersAForgetfulOne) {
    const struct {
        // A flawless round climbs one level, up to 36. One forgotten item goes down one and nine
        // go down two, from 20 to 18, but level 2 stays at 2.
        int level, forgotten, next;
    } rounds[] = {{1, 0, 2}, {5, 0, 6}, {24, 0, 25}, {36, 0, 36}, {36, 1, 35}, {20, 1, 19}, {20, 9, 18}, {2, 9, 2}};
    pace = 3;
    for (const auto& round : rounds) {
        SCOPED_TRACE(testing::Message() << round.level << " less " << round.forgotten);
        service<Preferences>().setInt(marketKey::kTrainingLevel, round.level);
        // Levels 36 and 20 come up twice. Without this, the three stars from the first round at 36
        // would still be there when the next one expects none.
        playerSave().mercado.levels = {};
        startTraining(round.level, 5);
        playRound(round.forgotten);
        EXPECT_EQ(trainingLevel(), round.next);
        EXPECT_EQ(gameRecord().starsAt(round.level - 1), round.forgotten == 0 ? 3 : 0);

        tapWhenReady("nextRoundButton", 20);
        awaitScene(kPlanningScene);
        EXPECT_EQ(levelOnStage(), round.next);
    }
    // Training notes stars but opens no level in free play.
    EXPECT_EQ(gameRecord().highestLevel, 1);
}

TEST_F(MarketLevels, TheLastTrainingRoundLeadsToTheRewardAndKeepsTheLevel) {
    pace = 3;
    // A training of a single round, so its end offers the way on to the reward instead of a next
    // round.
    startTraining(7, 1);
    playRound(0);
    EXPECT_EQ(coins(), 2);
    tapWhenReady("continuarButton", 20);
    driver().wait(3);
    EXPECT_EQ(gameRecord().highestTraining, 8);
    EXPECT_EQ(trainingLevel(), 8);
}

TEST_F(MarketLevels, AReplayedTutorialPlaysLevelOneAndEndsWithAnyWayOut) {
    pace = 0.1;
    const auto replay = [this] {
        driver().loadScene("DescricaoMercado");
        tapAndAwaitScene("replayTutorialButton");
        // The tutorial's list holds just the first product, whatever level was stored before.
        EXPECT_EQ(readList(), (ShoppingList{{kFirstProduct}}));
    };
    service<Preferences>().setInt(marketKey::kLevel, 20);
    replay();
    driver().loadScene("Seleciona_Mercado");
    // Leaving for the level selection ends the replay, so the next level chosen is a normal one.
    EXPECT_EQ(preference(marketKey::kReplay), 0);

    replay();
    enterStore();
    tap("pauseButton");
    tapAndAwaitScene("restartButton");
    // Restarting is not a way out: the replay goes on until its round is finished.
    EXPECT_EQ(preference(marketKey::kReplay), 1);
    playRound(0);
    awaitResult();
    tapAndAwaitScene("nextLevelButton");
    EXPECT_EQ(driver().scene(), "DescricaoMercado");
    EXPECT_EQ(preference(marketKey::kReplay), 0);

    // A replay in the middle of a training at 15 must neither raise nor lower that level, though
    // its round is flawless.
    service<Preferences>().setInt(marketKey::kTrainingLevel, 15);
    startTraining(15, 3);
    replay();
    playRound(0);
    EXPECT_EQ(preference(marketKey::kTrainingLevel), 15);
    EXPECT_EQ(trainingLevel(), 15);
}

}  // namespace
}  // namespace solvira
