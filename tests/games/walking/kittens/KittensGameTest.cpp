/*
 * Plays the kitten yard through the real screens, with KittensBot throwing cookies and the driver
 * passing game time. A test opens a level or a training round, feeds by tapping heads, waits for
 * the result and compares it with the save, the coins, the preferences and the logged events.
 * Others watch the yard itself: how many frames it takes at rest, when meows and head moves come,
 * and whether the kittens stand still when they should. YardDiary writes those moments down as
 * text for comparison with a recorded file.
 */
#include <QFile>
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

#include "games/walking/kittens/CabecaAnim.h"
#include "games/walking/kittens/GatinhosControl.h"
#include "games/walking/kittens/GatinhosManager.h"

namespace solvira {
namespace {

using testing::IsEmpty;

/// What the yard does, line by line, at the milliseconds of game time since it began: the meows and the heads that
/// duck or tilt; and, without a time, what the test notes, such as where the kittens stand. A resting loop's game time
/// may lag the driver's by a frame, so the test's own moments are left untimed.
class YardDiary {
public:
    // Looks the heads up once, so the level has to be open before a diary is made, and its making
    // is the zero of the times it writes.
    YardDiary() : started_(service<Time>().now()) {
        meows_ = GatinhosManager::somGatoManager.subscribe([this](int sound) { write(QString("meow %1").arg(sound)); });
        const std::vector<CabecaAnim*> heads = world().findAll<CabecaAnim>(true);
        for (int kitten = 0; kitten < std::ssize(heads); ++kitten) {
            // The context object ties the connection to the diary's life: once the diary is gone,
            // a head that still ducks no longer calls into it.
            QObject::connect(heads[kitten], &CabecaAnim::desce, &context_,
                             [this, kitten] { write(QString("duck %1").arg(kitten)); });
            QObject::connect(heads[kitten], &CabecaAnim::vira, &context_,
                             [this, kitten] { write(QString("tilt %1").arg(kitten)); });
        }
    }

    void write(const QString& line) {
        // Times are rounded to whole milliseconds, so 1.2345 s after the start reads as 1235 or
        // 1234, and tiny floating-point differences don't change the text.
        text_ += QString("%1 %2\n").arg(qRound((service<Time>().now() - started_) * 1000)).arg(line);
    }
    void note(const QString& line) { text_ += line + "\n"; }
    void noteSpots() {
        for (const GatinhosControl* kitten : GatinhosControl::all()) {
            const QPointF at = *kitten->gm->position;
            note(QString("%1 at %2, %3").arg(*kitten->name).arg(at.x(), 0, 'f', 3).arg(at.y(), 0, 'f', 3));
        }
    }
    const QString& text() const { return text_; }

private:
    // Members go in reverse order, so the meow subscription and the context end before the text
    // that their callbacks write to.
    double started_;
    QString text_;
    QObject context_;
    Subscription meows_;
};

class Kittens : public GameTest {
protected:
    Kittens() : GameTest(Jogo::Gatinhos) {}
    void SetUp() override {
        GameTest::SetUp();
        // Turns the city tour off after the base set-up; the tests about the guidance and the
        // first run turn it on again themselves.
        prefs().setInt("CidadeTut", 0);
    }

    static Preferences& prefs() { return service<Preferences>(); }
    // Levels count from 1 on screen and from 0 in the save: level 20 is entry 19.
    static GatinhosLevelData stored(int level) { return playerSave().gatinhos.levelAt(level - 1); }
    // Gives copies of the points, so that a list taken earlier can be compared with a later one to
    // tell whether a kitten moved.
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
    // Kept across the levels, so the slips run on through the whole game rather than starting
    // afresh at each level.
    Slips slips;
    LevelTimes times;
    // Only the first level is opened directly. The others are reached by the buttons after a win,
    // which is why the level is asserted at the top of the loop.
    playLevel(1);
    int coinsEarned = coins();
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(manager().faseAtual, level);
        // Taken before the pause for noticing, so the player's looking time counts towards the
        // day.
        const double start = time.now();
        driver().wait(olderPace::kSecondsToNotice);
        KittensBot(driver(), olderPace::kSecondsPerTap, &slips).feedAll();
        const ShownResult result = awaitResult();
        times.add(level, time.now() - start);
        ASSERT_TRUE(result.won);
        EXPECT_EQ(result.stars, 3);
        EXPECT_GT(result.points, 100);
        EXPECT_EQ(stored(level).bestTime, result.points);
        // A win opens the next level, but the last one opens none beyond itself.
        EXPECT_EQ(gameRecord().highestLevel, std::min(level + 1, kLastLevel));
        // The expected sum grows inside the check, by two coins a win; the macro evaluates it
        // once.
        EXPECT_EQ(coins(), coinsEarned += 2);

        const bool tierEnds = level == 12 || level == 24 || level == 35;
        // At the end of a tier the next-level button doesn't load a scene yet but leads to a
        // second button, which does.
        if (tierEnds) tapWhenReady("nextLevelButton");
        tapAndAwaitScene(tierEnds ? "nextTierButton" : "nextLevelButton");
    }
    EXPECT_LE(times.longestDay(game.id), olderPace::kSecondsOfADay / 3);
    std::cout << times.summary(game.id) << "\n";
    // Endless play: the last level again, with one more kitten for each of the last two wins.
    EXPECT_EQ(manager().faseAtual, kLastLevel);
    // The throws exceed the level's own number of kittens by two, so the extra kittens bring their
    // cookies with them.
    EXPECT_EQ(manager().quantidadeComida, manager().currentLevel().quantidade + 2);
}

TEST_F(Kittens, AnOlderPlayersHardDayOfKittensFitsInAThirdOfTenMinutes) {
    Slips slips;
    // The callback plays a single round; playHardDay repeats it and gives back the number of
    // rounds and the seconds they took.
    const auto [rounds, seconds] = playHardDay([&] {
        driver().wait(olderPace::kSecondsToNotice);
        KittensBot(driver(), olderPace::kSecondsPerTap, &slips).feedAll();
    });
    EXPECT_EQ(rounds, 3);
    EXPECT_LE(seconds, olderPace::kSecondsOfADay / 3);
}

TEST_F(Kittens, TheYardTakesAFrameOrTwoASecondWhileNoKittenMoves) {
    constexpr double kWatched = 10;
    const Time& time = service<Time>();
    // Counts the frames taken while the driver lets this much game time pass. A yard at rest skips
    // most of them, so the difference shows what keeps it awake.
    const auto framesIn = [&](double seconds) {
        const qint64 before = time.frame();
        driver().wait(seconds);
        return time.frame() - before;
    };
    const auto awake = [] { return world().needingFrames().join(", ").toStdString(); };
    // Two frames a second at most, and four to spare: on a loaded machine an event from another thread, such as a kept
    // picture written, may wake the driver inside a step.
    constexpr double kSpare = 4;
    // While the guide talks, the kittens stand, ducking and tilting their heads, and the meows go on.
    playLevel(1);
    driver().wait(3);
    // Ten seconds allow 2 * 10 + 4 = 24 frames.
    EXPECT_LE(framesIn(kWatched), 2 * kWatched + kSpare) << "kept awake by " << awake();

    // Once every kitten has eaten, they sit at their spots.
    playLevel(4);
    bot().feedAll();
    awaitResult();
    // Lets the last movements after the result die down before the count starts.
    driver().wait(3);
    EXPECT_LE(framesIn(kWatched), 2 * kWatched + kSpare) << "kept awake by " << awake();
}

TEST_F(Kittens, TheLastLevelsRainbowKeepsItsPaceWhileTheKittensSit) {
    // Enough extra kittens to bring on the easter egg, whose changing hue is measured here.
    prefs().setInt("gatinhos_adicionais", 500);
    playLevel(36);
    ASSERT_TRUE(manager().easterEgg);
    bot().feedAll();
    awaitResult();
    driver().wait(3);

    constexpr double kWatched = 4.5;
    const Time& time = service<Time>();
    std::vector<double> changes;
    const QMetaObject::Connection changing =
        QObject::connect(&manager(), &GatinhosManager::rainbowChanged, [&] { changes.push_back(time.now()); });
    const qint64 before = time.frame();
    driver().wait(kWatched);
    // Twelve colours in each round trip of the hue, one every 2/9 s, each taking a frame or two, as each head's move
    // does when two come close together; a running loop would take 225.
    // A colour may come a step late when an event from another thread wakes the driver inside a step; the pace over
    // the whole window is kept all the same.
    ASSERT_GE(changes.size(), 19u);
    for (size_t change = 1; change < changes.size(); ++change)
        EXPECT_NEAR(changes[change] - changes[change - 1], 2.0 / 9, 2 * Time::kFixedStep);
    // The gaps checked above may each be two steps out. Their sum is just last minus first, and
    // here it may be out by three steps altogether, so a rhythm that is slightly slow every time
    // would still be caught.
    EXPECT_NEAR((changes.back() - changes.front()) / static_cast<double>(changes.size() - 1), 2.0 / 9,
                3 * Time::kFixedStep / static_cast<double>(changes.size() - 1));
    // One head move per kitten every five seconds: sixteen kittens give 16 * 4.5 / 5 = 14.4,
    // rounded up to 15.
    const double headMoves = std::ceil(GatinhosControl::all().size() * kWatched / 5);
    // With twenty changes and fifteen head moves this allows 2 * 35 + 9 + 2 = 81 frames.
    EXPECT_LE(time.frame() - before, 2 * (changes.size() + headMoves) + 2 * kWatched + 2)
        << "kept awake by " << world().needingFrames().join(", ").toStdString();
    // The callback writes to a local list, so it has to be cut off before the test returns.
    QObject::disconnect(changing);
}

// The diary was written by the yard that took every frame: the same chances are drawn at the same moments, so that
// the meows, the heads, the walks, the score and the next level's kittens come out as they did.
TEST_F(Kittens, MeowsHeadsWalksAndScoresKeepTheirMomentsWhileTheYardRests) {
    QString diary;
    {
        // The kittens stand while the guide talks, and walk once she is skipped.
        playLevel(1);
        // Made after the level is open, and in a block of its own, so that it stops listening
        // before the next level loads.
        YardDiary yard;
        driver().wait(60);
        yard.noteSpots();
        tapWhenReady("SkipDialogButton");
        yard.note("skipped");
        driver().wait(20);
        yard.noteSpots();
        diary += yard.text();
    }
    {
        playLevel(4);
        YardDiary yard;
        driver().wait(2);
        // A pause in mid-round is part of the record: game time and chances have to come out the
        // same after resuming.
        driver().tap("pauseButton");
        driver().wait(3);
        driver().tap("resumeButton");
        yard.note("resumed");
        bot().feedAll();
        const ShownResult result = awaitResult();
        yard.note(QString("%1 points, reported %2").arg(result.points).arg(stored(4).report));
        // They sit at their spots, and the meows go on drawing their chances.
        driver().wait(20);
        yard.noteSpots();
        tapAndAwaitScene("nextLevelButton");
        // The next level's kittens are drawn from the same run of chances, so one draw more or
        // fewer during the rest shows up in their names or coats.
        for (const QVariant& kitten : *manager().gatinhosClones) {
            const QVariantMap drawn = kitten.toMap();
            yard.note(QString("next %1 %2").arg(drawn["name"].toString(), drawn["coat"].toMap()["name"].toString()));
        }
        diary += yard.text();
    }
    QFile recorded(testFile("games/walking/kittens/yard-diary.txt"));
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    // The whole text is compared at once. A chance drawn out of turn tends to change what follows
    // it too, so the first differing line is the one to look at.
    EXPECT_EQ(diary.toStdString(), recorded.readAll().toStdString());
}

TEST_F(Kittens, FeedingOneKittenTwiceLosesAndSetsNoRecord) {
    for (const int level : {2, 13, 25, 36}) {
        SCOPED_TRACE(level);
        playLevel(level);
        const int before = coins();
        bot().overfeed();
        // Declining the extra cookie is what ends the round as lost.
        tapWhenReady("cookiePanelNo");
        EXPECT_FALSE(awaitResult().won);
        EXPECT_EQ(stored(level).bestTime, 0);
        EXPECT_EQ(stored(level).stars, 0);
        EXPECT_EQ(coins(), before);
        // Still 1 after level 36 was played: a loss opens nothing, whatever the level.
        EXPECT_EQ(gameRecord().highestLevel, 1);
    }
    // Counted after the loop, so it is one event for each of the four losses.
    EXPECT_EQ(eventsNamed("game_fail").size(), 4u);
}

TEST_F(Kittens, AnExtraCookieSavesTheRoundForTwoStarsAndReachesTheReport) {
    setCoins(10);
    win(1);
    playLevel(2);
    // Two cookies for kitten 0 leave too few for the others, which brings up the offer of an extra
    // one.
    bot().feed(0);
    bot().feed(0);
    bot().feed(1);
    ASSERT_TRUE(driver().waitUntil([&] { return driver().canTap("cookiePanelYes"); }));
    checkScreen();
    tapWhenReady("cookiePanelYes");
    bot().feedAll();
    EXPECT_EQ(awaitResult().stars, 2);
    // Ten coins, two for level 1, three spent on the cookie and two for level 2 leave 11.
    EXPECT_EQ(coins(), 10 + 2 - 3 + 2);
    EXPECT_EQ(eventsNamed("buy_action").at(0)["special_action"], "petisco");

    const auto [highest, hints, cookies, seconds, stars] =
        HabilidadeTrabalhada{"Gatinhos", {}, {}}.loadData(playerSave());
    EXPECT_EQ(highest, 3);
    EXPECT_EQ(hints, 0);
    // The report averages over the two levels won: one cookie in two rounds is 0.5, and three and
    // two stars are 2.5.
    EXPECT_EQ(cookies, 0.5);
    EXPECT_NEAR(seconds, 8, 4);
    EXPECT_EQ(stars, 2.5);
}

TEST_F(Kittens, AHintSeatsTheKittensAndMarksTheHungryOnes) {
    setCoins(10);
    playLevel(9);
    // Level 9 has no hint button at all, while level 20 has one that stays shut at first.
    EXPECT_FALSE(driver().find("hintButton"));

    playLevel(20);
    const std::vector<QPointF> spots = heads();
    // Each hint has to be earned by three feedings. The first turn feeds kittens 0 to 2, the
    // second 3 to 5, and the button is shut before each one, so using a hint shuts it again.
    for (const int next : {3, 6}) {
        for (int kitten = next - 3; kitten < next; ++kitten) {
            EXPECT_FALSE(driver().canTap("hintButton"));
            bot().feed(kitten);
        }
        driver().tap("hintButton");
        tapWhenReady("hintPanelYes");
        driver().wait(5.5);
        // The kittens are back at exactly the places they had at the start, and no cookie can be
        // thrown while the hint shows.
        EXPECT_EQ(heads(), spots);
        EXPECT_FALSE(manager().canThrow());
        for (const GatinhosControl* kitten : GatinhosControl::all())
            EXPECT_EQ(*kitten->highlight, !kitten->gatoAlimentado());
    }
    bot().feedAll();
    EXPECT_EQ(awaitResult().stars, 1);
    // The fields are hints, cookies, a decimal number and stars: two hints, no extra cookie, one
    // star.
    EXPECT_THAT(stored(20).report.toStdString(), testing::MatchesRegex(R"(2\|0\|[0-9.]+\|1)"));

    // A later win without hints replaces the single star with three.
    win(20);
    EXPECT_EQ(stored(20).stars, 3);
}

TEST_F(Kittens, NoThrowBeforeTheMeterIsFullAndNothingMovesInAPause) {
    playLevel(4);
    const std::vector<QPointF> spots = heads();
    // The kittens are released at half a second, so at 0.4 s they have to be where they began.
    driver().wait(0.4);
    EXPECT_EQ(heads(), spots);

    bot().feed(0);
    // Tapped straight after a throw, before the meter has filled again: one cookie is gone, not
    // two.
    bot().tapHead(1);
    EXPECT_EQ(manager().quantidadeComida, 3);

    driver().tap("pauseButton");
    // Taken once the pause is on, as the kittens may still move until then.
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
    // The clock now stands at 0.7 without having passed through 0.5. A release that waited for
    // that exact moment would leave them standing.
    driver().wait(0.3);
    EXPECT_NE(heads(), spots);
}

TEST_F(Kittens, ATapFeedsTheKittenUnderTheFingerThoughAnotherStandsInFront) {
    playLevel(2);
    const std::vector<GatinhosControl*> kittens = GatinhosControl::all();
    ASSERT_GE(kittens.size(), 2u);
    GatinhosMoviment& front = *kittens[0]->gm;
    GatinhosMoviment& behind = *kittens[1]->gm;
    const auto seated = [](const GatinhosMoviment& legs) { return *legs.position == *legs.posFinal; };
    // Both must have arrived first, or their own walk would carry them off the places set below.
    ASSERT_TRUE(driver().waitUntil([&] { return manager().canThrow() && seated(front) && seated(behind); }, 30));
    // One head a little behind the other, within the reach of a tap on either.
    behind.posFinal = behind.position = *front.position + QPointF(0, 1.2);
    // The target was moved along with the position, so the kitten stays put; the wait lets its
    // drawing order follow its new height.
    driver().wait(0.2);
    ASSERT_LT(*behind.sortingOrder, *front.sortingOrder);

    // The two heads are 1.2 apart, less than the reach of 2, so either could take the tap; the one
    // under the finger has to get it.
    bot().tapHead(1);
    EXPECT_EQ(*kittens[1]->pontuacao, 1);
    EXPECT_EQ(*kittens[0]->pontuacao, 0);
}

TEST_F(Kittens, ExtraKittensNeverOutgrowTheYard) {
    prefs().setInt("gatinhos_adicionais", 500);
    playLevel(36);
    // The wish for 500 more is cut so that sixteen stand in the yard.
    EXPECT_EQ(manager().quantidadeComida, 16);
    EXPECT_TRUE(manager().easterEgg);
    bot().feedAll();
    EXPECT_TRUE(awaitResult().won);
    for (const GatinhosControl* kitten : GatinhosControl::all()) {
        // The round may be won while some are still walking to their spots, so each is given time
        // to settle.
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
    // Training levels count from 0 here and the level on stage from 1: training level 14 plays
    // level 15.
    EXPECT_EQ(manager().faseAtual, climbed + 1);
    EXPECT_FALSE(driver().find("hintButton"));

    bot().overfeed();
    tapWhenReady("nextRoundButton", 20);
    awaitNextScene();
    // Overfeeding costs two levels.
    EXPECT_EQ(trainingLevel(), climbed - 2);

    // Four seconds a tap, and still one level up: climbed - 2 becomes climbed - 1.
    KittensBot(driver(), 4).feedAll();
    tapWhenReady("nextRoundButton", 20);
    awaitNextScene();
    EXPECT_EQ(trainingLevel(), climbed - 1) << "an unhurried player climbs too";

    bot().feedAll();
    tapWhenReady("continuarButton", 20);
    // The first round played level 15, yet its stars in free play are untouched.
    EXPECT_EQ(stored(15).stars, 0);
}

TEST_F(Kittens, TheGuidedLevelLocksTheWrongKittenAndLeadsOnToTheCityTour) {
    prefs().setInt("CidadeTut", 1);
    prefs().setInt("GatinhosTut", 1);
    playLevel(1);
    readDialogue();
    EXPECT_THAT(legibilityProblems(driver()), IsEmpty());
    bot().tapHead(1);
    // The guide waits for the first kitten, so a tap on the second costs no cookie and both are
    // left.
    EXPECT_EQ(manager().quantidadeComida, 2);

    bot().feedAll();
    tapWhenReady("SayDialogButton");
    awaitScene("Home");
    EXPECT_EQ(stored(1).stars, 3);
    // Finishing the guided level clears its own flag and sets the next one, so it doesn't come up
    // twice.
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
        // The kittens stand while she talks; that they have moved shows the skip let them go.
        EXPECT_NE(heads(), before);
        // The second kitten was locked during the guidance and can now be fed out of turn. In the
        // second pass kitten 0 has already eaten, and feedAll has only the rest to do.
        bot().feed(1);
        bot().feedAll();
        EXPECT_TRUE(awaitResult().won);
    }
}

TEST_F(Kittens, TheFirstRunPlaysTheFirstTwoLevelsWhateverTheTrainingLevel) {
    // Stands in for the first run. It registers itself when made and withdraws when it goes out of
    // scope, also if an assertion ends the test early, so no later test finds a pointer to it.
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
    // The round has to move on before the next scene opens, as that scene takes its level from it.
    trial.roundAtual = 2;
    awaitNextScene(20);
    EXPECT_EQ(manager().faseAtual, 2);
    bot().feedAll();
    tapWhenReady("continuarButton", 20);
    EXPECT_TRUE(trial.wentOn);
}

TEST_F(Kittens, FromTheDescriptionToAReplayedTutorialAndBack) {
    prefs().setInt("CidadeTut", 1);
    // A stored difficulty of 20 must not keep the replayed tutorial from opening level 1.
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
    // After a replay the next-level button goes back to the description instead of on to level 2.
    awaitScene("DescricaoGatinhos");

    tapAndAwaitScene("playButton");
    tapAndAwaitScene("level_2");
    EXPECT_EQ(manager().faseAtual, 2);
}

}  // namespace
}  // namespace solvira
