#include <iostream>

#include "core/menu/FirstRun.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Time.h"
#include "engine/text/Phrases.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"
#include "support/KittensBot.h"
#include "support/OlderPlayer.h"
#include "support/driver/Legibility.h"
#include "training/reports/HabilidadeTrabalhada.h"

#include "games/walking/kittens/GatinhosControl.h"
#include "games/walking/kittens/GatinhosManager.h"

namespace solvira {
namespace {

using testing::IsEmpty;

class Kittens : public GameTest {
protected:
    Kittens() : GameTest(Jogo::Gatinhos) {}
    void SetUp() override {
        GameTest::SetUp();
        prefs().setInt("CidadeTut", 0);
    }

    static Preferences& prefs() { return service<Preferences>(); }
    static GatinhosLevelData stored(int level) { return playerSave().gatinhos.levelAt(level - 1); }
    static std::vector<QPointF> heads() {
        std::vector<QPointF> points;
        for (const GatinhosControl* kitten : GatinhosControl::all()) points.push_back(kitten->head());
        return points;
    }
    GatinhosManager& manager() { return component<GatinhosManager>(); }
    KittensBot bot() { return KittensBot(driver()); }

    ShownResult win(int level) {
        playLevel(level);
        bot().feedAll();
        return awaitResult();
    }
};

TEST_F(Kittens, AnOlderPlayerWinsEveryLevel) {
    const Time& time = service<Time>();
    Slips slips;
    LevelTimes times;
    playLevel(1);
    int coinsEarned = coins();
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(manager().faseAtual, level);
        const double start = time.now();
        driver().wait(olderPace::kSecondsToNotice);
        KittensBot(driver(), olderPace::kSecondsPerTap, &slips).feedAll();
        const ShownResult result = awaitResult();
        times.add(level, time.now() - start);
        ASSERT_TRUE(result.won);
        EXPECT_EQ(result.stars, 3);
        EXPECT_GT(result.points, 100);
        EXPECT_EQ(stored(level).bestTime, result.points);
        EXPECT_EQ(gameRecord().highestLevel, std::min(level + 1, kLastLevel));
        EXPECT_EQ(coins(), coinsEarned += 2);

        const bool tierEnds = level == 12 || level == 24 || level == 35;
        if (tierEnds) tapWhenReady("nextLevelButton");
        tapAndAwaitScene(tierEnds ? "nextTierButton" : "nextLevelButton");
    }
    EXPECT_LE(times.longestDay(game.id), olderPace::kSecondsOfADay / 3);
    std::cout << times.summary(game.id) << "\n";
    // Endless play: the last level again, with one more kitten for each of the last two wins.
    EXPECT_EQ(manager().faseAtual, kLastLevel);
    EXPECT_EQ(manager().quantidadeComida, manager().currentLevel().quantidade + 2);
}

TEST_F(Kittens, AnOlderPlayersHardDayOfKittensFitsInAThirdOfTenMinutes) {
    Slips slips;
    const auto [rounds, seconds] = playHardDay([&] {
        driver().wait(olderPace::kSecondsToNotice);
        KittensBot(driver(), olderPace::kSecondsPerTap, &slips).feedAll();
    });
    EXPECT_EQ(rounds, 3);
    EXPECT_LE(seconds, olderPace::kSecondsOfADay / 3);
}

TEST_F(Kittens, FeedingOneKittenTwiceLosesAndSetsNoRecord) {
    for (const int level : {2, 13, 25, 36}) {
        SCOPED_TRACE(level);
        playLevel(level);
        const int before = coins();
        bot().overfeed();
        tapWhenReady("cookiePanelNo");
        EXPECT_FALSE(awaitResult().won);
        EXPECT_EQ(stored(level).bestTime, 0);
        EXPECT_EQ(stored(level).stars, 0);
        EXPECT_EQ(coins(), before);
        EXPECT_EQ(gameRecord().highestLevel, 1);
    }
    EXPECT_EQ(eventsNamed("game_fail").size(), 4u);
}

TEST_F(Kittens, AnExtraCookieSavesTheRoundForTwoStarsAndReachesTheReport) {
    setCoins(10);
    win(1);
    playLevel(2);
    bot().feed(0);
    bot().feed(0);
    bot().feed(1);
    tapWhenReady("cookiePanelYes");
    bot().feedAll();
    EXPECT_EQ(awaitResult().stars, 2);
    EXPECT_EQ(coins(), 10 + 2 - 3 + 2);
    EXPECT_EQ(eventsNamed("buy_action").at(0)["special_action"], "petisco");

    const auto [highest, hints, cookies, seconds, stars] =
        HabilidadeTrabalhada{"Gatinhos", {}, {}}.loadData(playerSave());
    EXPECT_EQ(highest, 3);
    EXPECT_EQ(hints, 0);
    EXPECT_EQ(cookies, 0.5);
    EXPECT_NEAR(seconds, 8, 4);
    EXPECT_EQ(stars, 2.5);
}

TEST_F(Kittens, AHintSeatsTheKittensAndMarksTheHungryOnes) {
    setCoins(10);
    playLevel(9);
    EXPECT_FALSE(driver().find("hintButton"));

    playLevel(20);
    const std::vector<QPointF> spots = heads();
    for (const int next : {3, 6}) {
        for (int kitten = next - 3; kitten < next; ++kitten) {
            EXPECT_FALSE(driver().canTap("hintButton"));
            bot().feed(kitten);
        }
        driver().tap("hintButton");
        tapWhenReady("hintPanelYes");
        driver().wait(5.5);
        EXPECT_EQ(heads(), spots);
        EXPECT_FALSE(manager().canThrow());
        for (const GatinhosControl* kitten : GatinhosControl::all())
            EXPECT_EQ(*kitten->highlight, !kitten->gatoAlimentado());
    }
    bot().feedAll();
    EXPECT_EQ(awaitResult().stars, 1);
    EXPECT_THAT(stored(20).report.toStdString(), testing::MatchesRegex(R"(2\|0\|[0-9.]+\|1)"));

    win(20);
    EXPECT_EQ(stored(20).stars, 3);
}

TEST_F(Kittens, NoThrowBeforeTheMeterIsFullAndNothingMovesInAPause) {
    playLevel(4);
    const std::vector<QPointF> spots = heads();
    driver().wait(0.4);
    EXPECT_EQ(heads(), spots);

    bot().feed(0);
    bot().tapHead(1);
    EXPECT_EQ(manager().quantidadeComida, 3);

    driver().tap("pauseButton");
    const std::vector<QPointF> paused = heads();
    driver().wait(3);
    EXPECT_EQ(heads(), paused);
    driver().tap("resumeButton");
    bot().feedAll();
    EXPECT_TRUE(awaitResult().won);
}

TEST_F(Kittens, AClockThatLeapsPastHalfASecondStillReleasesThem) {
    playLevel(4);
    const std::vector<QPointF> spots = heads();
    *TempoRelogio::tempoAtual = 0.7;
    driver().wait(0.3);
    EXPECT_NE(heads(), spots);
}

TEST_F(Kittens, ExtraKittensNeverOutgrowTheYard) {
    prefs().setInt("gatinhos_adicionais", 500);
    playLevel(36);
    EXPECT_EQ(manager().quantidadeComida, 16);
    EXPECT_TRUE(manager().easterEgg);
    bot().feedAll();
    EXPECT_TRUE(awaitResult().won);
    for (const GatinhosControl* kitten : GatinhosControl::all()) {
        EXPECT_TRUE(driver().waitUntil([&] { return *kitten->gm->estados == GatinhosMoviment::Fed; }));
        EXPECT_EQ(*kitten->gm->position, *kitten->gm->posFinal);
    }
}

TEST_F(Kittens, TrainingClimbsWithFlawlessPlayAndSinksWithBadPlay) {
    startTraining(14, 4);
    bot().feedAll();
    tapWhenReady("nextRoundButton", 20);
    awaitNextScene();
    const int climbed = trainingLevel();
    EXPECT_GT(climbed, 14);
    EXPECT_EQ(manager().faseAtual, climbed + 1);
    EXPECT_FALSE(driver().find("hintButton"));

    bot().overfeed();
    tapWhenReady("nextRoundButton", 20);
    awaitNextScene();
    EXPECT_EQ(trainingLevel(), climbed - 2);

    KittensBot(driver(), 4).feedAll();
    tapWhenReady("nextRoundButton", 20);
    awaitNextScene();
    EXPECT_EQ(trainingLevel(), climbed - 1) << "an unhurried player climbs too";

    bot().feedAll();
    tapWhenReady("continuarButton", 20);
    EXPECT_EQ(stored(15).stars, 0);
}

TEST_F(Kittens, TheGuidedLevelLocksTheWrongKittenAndLeadsOnToTheCityTour) {
    prefs().setInt("CidadeTut", 1);
    prefs().setInt("GatinhosTut", 1);
    playLevel(1);
    readDialogue();
    EXPECT_THAT(legibilityProblems(driver()), IsEmpty());
    bot().tapHead(1);
    EXPECT_EQ(manager().quantidadeComida, 2);

    bot().feedAll();
    tapWhenReady("SayDialogButton");
    awaitScene("Home");
    EXPECT_EQ(stored(1).stars, 3);
    EXPECT_EQ(prefs().getInt("GatinhosTut"), 0);
    EXPECT_EQ(prefs().getInt("DesafioTut"), 1);
}

TEST_F(Kittens, TheGuidanceCanBeSkippedBeforeOrAfterTheFirstCookie) {
    for (const bool feedsFirst : {false, true}) {
        playLevel(1);
        if (feedsFirst) bot().feed(0);
        tapWhenReady("SkipDialogButton");
        const std::vector<QPointF> before = heads();
        driver().wait(2);
        EXPECT_NE(heads(), before);
        bot().feed(1);
        bot().feedAll();
        EXPECT_TRUE(awaitResult().won);
    }
}

TEST_F(Kittens, TheFirstRunPlaysTheFirstTwoLevelsWhateverTheTrainingLevel) {
    struct Trial : FirstRun {
        Trial() { setRunning(this); }
        ~Trial() override { setRunning(nullptr); }
        EtapaOnBoarding etapa() const override { return EtapaOnBoarding::Gatinhos; }
        int round() const override { return roundAtual; }
        void SalvaStepOnboarding(int) override {}
        void BarraProgressoAtual() override {}
        void ProximaTelaJogos() override {}
        void IrParaJardim() override { wentOn = true; }
        void EncerraOnBoarding() override {}
        void SairOnBoarding() override {}

        int roundAtual = 1;
        bool wentOn = false;
    } trial;
    prefs().setInt("CidadeTut", 1);
    startTraining(20, 2);
    EXPECT_EQ(manager().faseAtual, 1);
    bot().feedAll();
    trial.roundAtual = 2;
    awaitNextScene(20);
    EXPECT_EQ(manager().faseAtual, 2);
    bot().feedAll();
    tapWhenReady("continuarButton", 20);
    EXPECT_TRUE(trial.wentOn);
}

TEST_F(Kittens, FromTheDescriptionToAReplayedTutorialAndBack) {
    prefs().setInt("CidadeTut", 1);
    prefs().setInt("gatinhos_dificuldade", 20);
    driver().loadScene("DescricaoGatinhos");
    driver().wait(1);
    EXPECT_TRUE(driver().showsText(phrase("Jogos/Gatinhos/Passeio")));
    tapWhenReady("SkipDialogButton");
    EXPECT_FALSE(driver().find("SayDialogText"));

    tapAndAwaitScene("replayTutorialButton");
    EXPECT_EQ(manager().faseAtual, 1);
    bot().feedAll();
    tapWhenReady("nextLevelButton", 15);
    awaitScene("DescricaoGatinhos");

    tapAndAwaitScene("playButton");
    tapAndAwaitScene("level_2");
    EXPECT_EQ(manager().faseAtual, 2);
}

}  // namespace
}  // namespace solvira
