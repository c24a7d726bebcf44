/*
 * Plays the garden game through its screens, with the pad, the keys and a bot that walks strings
 * of steps. Most tests open a level, walk, wait for the result and compare the manager's counters
 * with the saved record. Others check the frames taken: a level left alone must rest, yet wake in
 * time for a press, a held key or the guide's pointer. Time is the engine's own, moved on by the
 * driver, so waits and measured times refer to the same clock.
 */
#include <iostream>

#include <QtTest/qtest_gui.h>

#include "core/save/GeneralGameManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/stage/Picture.h"
#include "engine/stage/Stage.h"
#include "games/puzzles/garden/GardenGround.h"
#include "games/puzzles/garden/RecordesSokoPassos.h"
#include "games/puzzles/garden/Sokogarden_Manager.h"
#include "games/puzzles/garden/TutorialHandlerSokogarden.h"
#include "support/GameTest.h"
#include "support/GardenBot.h"
#include "support/OlderPlayer.h"
#include "support/driver/Legibility.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/difficulty/Nivel.h"
#include "training/level/TempoRelogio.h"
#include "training/reports/HabilidadeTrabalhada.h"

namespace solvira {
namespace {

// Level 2, which most tests play, has 7 steps at best and allows 21. Its gardener can step right and back at the start.
constexpr int kLimitOfLevel2 = 21;

/// A key held down as a keyboard holds it: its press repeats from 0.66 s on, 25 times a second, each repeat after a
/// release of its own, until the key is let go.
class HeldKey {
public:
    // The press goes out here and the release in the destructor, so the scope of the object is the
    // length of the hold.
    HeldKey(Driver& driver, Qt::Key key) : driver_(driver), key_(key) { QTest::keyPress(&window(), key_); }
    ~HeldKey() { QTest::keyRelease(&window(), key_); }
    // A copy would release the same key a second time.
    Q_DISABLE_COPY_MOVE(HeldKey)

    /// Holds it until `seconds` after the press.
    void holdUntil(double seconds) {
        constexpr double kFirstRepeat = 0.66;
        constexpr double kRepeat = 0.04;
        // Goes on from the first repeat not yet sent, since `repeats_` lasts from call to call.
        // `seconds` counts from the press and not from the last call: 0.5 and then 0.65 send
        // nothing and wait 0.5 s and 0.15 s, and the first repeat goes out in the call that passes
        // 0.66.
        for (double next = kFirstRepeat + kRepeat * repeats_; next < seconds; next += kRepeat, ++repeats_) {
            driver_.wait(next - held_);
            held_ = next;
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                // The last argument marks the event as an automatic repeat, by which the game can
                // tell it from a new press.
                QKeyEvent repeat(type, key_, Qt::NoModifier, QString(), true);
                QCoreApplication::sendEvent(&window(), &repeat);
            }
        }
        driver_.wait(seconds - held_);
        held_ = seconds;
    }

private:
    static QQuickWindow& window() { return service<Stage>().window(); }

    Driver& driver_;
    Qt::Key key_;
    // Seconds of the hold already played, to which the next wait is added.
    double held_ = 0;
    int repeats_ = 0;
};

class GardenTest : public GameTest {
protected:
    GardenTest() : GameTest(Jogo::Jardim) {}

    GardenBot bot() { return GardenBot(driver()); }
    Sokogarden_Manager& garden() { return component<Sokogarden_Manager>(); }
    // Returns a copy, so a later change of the record shows only after another call.
    static JardimLevelData recordOf(int level) { return playerSave().jardim.levelAt(level - 1); }

    // Takes the common beginning of two names: "undo" taps undoButton and then undoPopupYes. The
    // wait gives the game time to carry the action out.
    void confirm(const QString& action) {
        tapWhenReady(action + "Button");
        tapWhenReady(action + "PopupYes");
        driver().wait(0.5);
    }

    /// Leaves the level alone for `seconds`, or until `until` holds, and says whether it took no more than a frame of
    /// the world a second and the few of the moment that it rings an alarm; a running loop takes 60. The level's clock,
    /// which all games share, rests by a change of its own: it stands meanwhile.
    testing::AssertionResult restsWhileLeftAlone(double seconds, const std::function<bool()>& until = {}) {
        constexpr int kFramesAfterAnAlarm = 6;
        const Time& time = service<Time>();
        // The old value is kept and put back after the watch, so the level's clock goes on only if
        // it was running before.
        const bool counted = std::exchange(*TempoRelogio::canCount, false);
        const qint64 before = time.frame();
        const double since = time.now();
        if (until) {
            // Whether `until` came true is left to the caller to check; here it only ends the
            // watch early.
            static_cast<void>(driver().waitUntil(until, seconds));
        } else {
            driver().wait(seconds);
        }
        const qint64 frames = time.frame() - before;
        const double watched = time.now() - since;
        *TempoRelogio::canCount = counted;
        // The allowance follows the time really watched, which `until` can cut short. Over 10 s it
        // is 17 frames, where a running loop would take 600.
        if (frames <= watched + 1 + kFramesAfterAnAlarm) return testing::AssertionSuccess();
        return testing::AssertionFailure() << frames << " frames in " << watched << " s, kept awake by "
                                           << world().needingFrames().join(", ").toStdString();
    }

    ShownResult win(const QString& detour = {}) {
        // The solution is fetched before the detour is walked, so a detour must end where it began
        // with the pots unmoved, as "rl" does.
        bot().walk(detour + bot().solution());
        return awaitResult();
    }
};

TEST_F(GardenTest, AnOlderPlayerWinsEveryLevelAndTheLastTierAsksAllOfHisSteps) {
    const Time& time = service<Time>();
    Slips slips;
    LevelTimes times;
    double busiest = 0;  // of the last tier's levels, the largest share of the step limit that one needed
    // Comes in by the description and the level list as a player does; the later levels are
    // reached by the result's own buttons.
    driver().loadScene("DescricaoSokogarden");
    tapAndAwaitScene("playButton");
    tapAndAwaitScene("level_1");
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(driver().scene(), game.sceneOfLevel(level));
        const double start = time.now();
        driver().wait(olderPace::kSecondsToNotice);
        GardenBot(driver(), olderPace::kSecondsPerTap).solveWithSlips(slips);
        const ShownResult result = awaitResult();
        ASSERT_TRUE(result.won);
        EXPECT_GE(result.stars, 1);
        EXPECT_GE(recordOf(level).stars, result.stars);
        EXPECT_LE(result.points, 1500) << "beyond the reports' bars";
        times.add(level, time.now() - start);
        // Steps used over steps allowed; the conversion to double keeps the division from being
        // cut to 0.
        if (tierOfLevel(level) == Nivel::dificil)
            busiest = std::max(busiest,
                               double(*garden()._numeroDeMovimentos) / RecordesSokoPassos().limiteDePassos(level - 1));

        if (endsTier(level)) tapWhenReady("nextLevelButton");
        tapAndAwaitScene(endsTier(level) ? "nextTierButton" : "nextLevelButton");
    }
    EXPECT_EQ(driver().scene(), "Home");
    EXPECT_EQ(gameRecord().highestLevel, kLastLevel);
    // Wins in the garden pay no coins, not even over the whole game.
    EXPECT_EQ(coins(), 0);
    EXPECT_LE(times.longestDay(game.id), olderPace::kSecondsOfADay / 3);
    EXPECT_GT(busiest, 0.5) << "the last tier leaves an older player too many steps";
    std::cout << times.summary(game.id) << ", busiest level " << busiest << "\n";
}

TEST_F(GardenTest, AnOlderPlayersHardDayOfGardensFitsInAThirdOfTenMinutes) {
    Slips slips;
    const auto [rounds, seconds] = playHardDay([&] {
        driver().wait(olderPace::kSecondsToNotice);
        GardenBot(driver(), olderPace::kSecondsPerTap).solveWithSlips(slips);
    });
    EXPECT_EQ(rounds, 2);
    EXPECT_LE(seconds, olderPace::kSecondsOfADay / 3);
}

TEST_F(GardenTest, TheLawnTilesEachPlotAndTheWallRingsItWhateverItsShapeOrCell) {
    // Level 1 is the tutorial's narrow plot, 13 a wide one; the plot's cell is smaller below the guide.
    for (const int level : {1, 13, 36}) {
        playLevel(level);
        auto* ground = driver().find("gardenPlot")->findChild<GardenGround*>();
        ASSERT_NE(ground, nullptr);
        const int columns = ground->columns;
        const int rows = ground->rows;
        const double cell = ground->cell;
        ASSERT_EQ(columns, garden().player->columns);
        ASSERT_GT(cell, 0);
        EXPECT_EQ(ground->childItems().size(), ground->pieces().size()) << "the cells of an earlier shape are gone";
        // One piece for each cell, one for each cell's length of wall and four corners: 4 columns
        // by 3 rows give 12 + 14 + 4 = 30. The loop below relies on the order too, with the lawn
        // first, row by row, and then the wall.
        ASSERT_EQ(ground->pieces().size(), size_t(columns * rows + 2 * (columns + rows) + 4));

        QRegion lawn;
        QRegion wall;
        for (size_t index = 0; index < ground->pieces().size(); ++index) {
            const Picture& piece = *ground->pieces()[index];
            // Rounds to whole pixels, as a QRegion holds nothing finer.
            const QRect area = QRectF(piece.position(), piece.size()).toRect();
            if (index < size_t(columns * rows)) {
                const int column = int(index) % columns;
                const int row = int(index) / columns;
                EXPECT_EQ(area, QRect(column * cell, row * cell, cell, cell));
                EXPECT_EQ(*piece.source, (column + row) % 2 ? "garden/art/lawn-dark" : "garden/art/lawn-light");
                // Must come before the piece is added, because the union would hide an overlap.
                // With no overlap here and equal regions at the end, the pieces cover their area
                // exactly once.
                EXPECT_FALSE(lawn.intersects(area));
                lawn += area;
            } else {
                EXPECT_FALSE(wall.intersects(area)) << index;
                wall += area;
            }
        }
        const QRect plot(0, 0, columns * cell, rows * cell);
        EXPECT_EQ(lawn, QRegion(plot));
        const int half = cell / 2;
        // The wall is a ring half a cell wide around the plot: with cells of 100, a plot of 400 by
        // 300 has an outer edge of 500 by 400.
        EXPECT_EQ(wall, QRegion(plot.adjusted(-half, -half, half, half)) - QRegion(plot)) << "level " << level;
    }
}

TEST_F(GardenTest, WanderingLosesOnTheStepAfterTheLimit) {
    for (const auto& [level, limit] : {std::pair{2, kLimitOfLevel2}, {13, 55}, {25, 70}}) {
        playLevel(level);
        bot().wander();
        EXPECT_FALSE(awaitResult().won);
        // The step that loses is itself counted and stored, so level 2 records 22. A lost level
        // without an earlier win still gets its moves, but no stars.
        EXPECT_EQ(recordOf(level).bestMoves, limit + 1);
        EXPECT_EQ(recordOf(level).stars, 0);
        EXPECT_TRUE(recordOf(level).report.endsWith("|0"));
    }
    // Levels 13 and 25 were opened directly and lost, which must not move the player's progress.
    EXPECT_EQ(gameRecord().highestLevel, 1);
    EXPECT_EQ(eventsNamed("game_fail").size(), 3);
}

TEST_F(GardenTest, TheLastAllowedStepWinsAndOnlyABetterWinChangesTheRecord) {
    playLevel(2);
    // Seven times right and back are 14 steps, which with the 7 of the solution make exactly the
    // 21 allowed.
    const ShownResult slow = win(QString("rl").repeated(7));
    EXPECT_EQ(slow.stars, 2);
    EXPECT_EQ(slow.points, 494);
    EXPECT_EQ(recordOf(2).bestMoves, kLimitOfLevel2);

    playLevel(2);
    EXPECT_TRUE(win().newRecord);
    playLevel(2);
    // Nine steps win but are worse than the seven before, so the record stays.
    EXPECT_FALSE(win("rl").newRecord);
    playLevel(2);
    bot().wander();
    tapAndAwaitScene("levelsButton");
    // Three wins and one loss: the loss is not reported as a completed game.
    EXPECT_EQ(eventsNamed("game_complete").size(), 3);

    // Starts the app anew, so the values below must come from storage and not from memory.
    driver().restart("soko2");
    driver().wait(1);
    EXPECT_EQ(recordOf(2).bestMoves, 7);
    // Each step saved is worth 10 points: 7 steps instead of 21 add 140 to the 494.
    EXPECT_EQ(recordOf(2).bestScore, 494 + 14 * 10);
    EXPECT_EQ(recordOf(2).stars, 3);
}

TEST_F(GardenTest, ThePadAndTheKeysTakeOneStepForEachPressAndWalkOnWhenHeld) {
    playLevel(4);
    driver().wait(1);
    const GridMove& player = *garden().player;
    const QPoint start = player.placement().gardener;

    driver().press(driver().areaOf("walkRight").center());
    // A press of 0.6 s must still be a single step, while the 0.2 s more below make it a held one
    // and start the second step.
    driver().wait(0.6);
    EXPECT_EQ(player.placement().gardener, start + QPoint(1, 0)) << "a slow finger";
    driver().wait(0.2);
    driver().release();
    EXPECT_EQ(player.placement().gardener, start + QPoint(2, 0));

    // The second step is still under way here, so the press has to be remembered and carried out
    // after it.
    driver().key(Qt::Key_Left);
    driver().wait(1);
    EXPECT_EQ(player.placement().gardener, start + QPoint(1, 0)) << "pressed during a step";

    driver().key(Qt::Key_Escape);
    driver().key(Qt::Key_Left);
    driver().wait(1);
    // Two steps to the right and one to the left; the press during the pause adds none.
    EXPECT_EQ(garden()._numeroDeMovimentos, 3) << "paused";
}

TEST_F(GardenTest, AHeldKeyTakesFramesOnlyWhileTheGardenerWalks) {
    playLevel(4);
    // Lets the level's opening pass, whose frames would spoil the counts below.
    driver().wait(olderPace::kSecondsToNotice + 2);
    const Time& time = service<Time>();
    const GridMove& player = *garden().player;
    const QPoint start = player.placement().gardener;
    const auto awake = [] { return world().needingFrames().join(", ").toStdString(); };

    // A held key takes its step at once, rests until the press is long, and then walks on.
    {
        HeldKey held(driver(), Qt::Key_Right);
        held.holdUntil(0.5);
        EXPECT_EQ(player.placement().gardener, start + QPoint(1, 0));
        // Between 0.5 s and 0.65 s the first step is over and the press not yet long, so hardly a
        // frame is due.
        const qint64 before = time.frame();
        held.holdUntil(0.65);
        EXPECT_LE(time.frame() - before, 1) << "kept awake by " << awake();
        held.holdUntil(0.9);
        EXPECT_EQ(player.placement().gardener, start + QPoint(2, 0));
        EXPECT_TRUE(player.isMoving());
    }

    // In the pause the keyboard's repeats move nothing, and the level takes a frame a second.
    driver().wait(2);
    driver().key(Qt::Key_Escape);
    driver().wait(2);
    // Taken before the key goes down, so the limit below includes the frames of the press.
    const qint64 before = time.frame();
    {
        HeldKey held(driver(), Qt::Key_Left);
        // Held this long the key repeats 109 times, far more than the 12 frames allowed, so the
        // repeats themselves must not wake the level.
        held.holdUntil(5);
        // The press itself wakes the level for a moment.
        EXPECT_LE(time.frame() - before, 5 + 1 + 6) << "kept awake by " << awake();
    }
    EXPECT_EQ(player.placement().gardener, start + QPoint(2, 0));
}

TEST_F(GardenTest, UndoGoesBackToBeforeTheLastPushThatSucceeded) {
    playLevel(1);
    tapWhenReady("SkipDialogButton");
    EXPECT_FALSE(driver().canTap("undoButton"));
    const GridMove& player = *garden().player;

    // Onto the soil, off it, two steps away and back, then a bump against a pot that cannot move.
    bot().walk("R");
    const GardenPlacement planted = player.placement();
    bot().walk("Rlru");
    // The first push, the push off the soil and the two plain steps make four; the bump costs
    // nothing.
    EXPECT_EQ(garden()._numeroDeMovimentos, 4);
    EXPECT_EQ(garden()._numeroDeVasosPlantados, 0);
    confirm("undo");
    // The undo takes back the last push together with the plain steps after it.
    EXPECT_EQ(player.placement(), planted);
    EXPECT_EQ(garden()._numeroDeVasosPlantados, 1);
    // The steps left return as well: of the 27 allowed, only the first push is spent.
    EXPECT_EQ(garden().movimentos, 27 - 1);
    // The game goes back one push at a time: the first push was made too, but cannot be undone
    // until a new one succeeds.
    EXPECT_FALSE(driver().canTap("undoButton"));

    bot().walk("RRRdlL");
    confirm("undo");
    EXPECT_EQ(player.placement().gardener, QPoint(3, 0));
    bot().walk("R");
    confirm("undo");
    bot().walk("R");
    EXPECT_FALSE(driver().canTap("undoButton")) << "all three are spent";
    bot().walk("dldlU");
    // Three undos were used and the level still earns all its stars.
    EXPECT_EQ(awaitResult().stars, 3);
}

TEST_F(GardenTest, AHintShowsTheSolutionKeepsTheGameAndCostsStarsOnThatLevelOnly) {
    playLevel(2);
    const QString solution = bot().solution();
    bot().walk(solution.left(3));
    const GridMove& player = *garden().player;
    const GardenPlacement mine = player.placement();

    confirm("hint");
    driver().wait(10);
    // The replay moves the same player object, so the board looks solved although the game has not
    // ended; the player's own placement has to come back afterwards.
    EXPECT_TRUE(player.level().isSolved(player.placement()));
    EXPECT_FALSE(garden().ended);
    EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty());
    driver().tap("replayAgainButton");
    // Closes the second showing in the middle, to check that a replay cut short also restores the
    // board and the step count.
    driver().wait(2.1);
    driver().tap("replayCloseButton");
    EXPECT_EQ(player.placement(), mine);
    EXPECT_EQ(garden()._numeroDeMovimentos, 3);

    confirm("hint");
    driver().tap("replayCloseButton");
    // Two hints are all that a level sells.
    EXPECT_FALSE(driver().canTap("hintButton"));
    bot().walk(solution.mid(3));
    EXPECT_EQ(awaitResult().stars, 1);

    playerSave().jardim.highestLevel = 3;
    const auto [highest, hints, seconds, stars, unused] = HabilidadeTrabalhada{"Jardim", {}, {}}.loadData(playerSave());
    // The report counts both hints, though the repeated showing of the first was not a third.
    EXPECT_EQ(hints, 2);
    EXPECT_NEAR(seconds, 19, 3);
    EXPECT_EQ(stars, 1);

    playLevel(2);
    // A later win without help still gets one star, so the mark of the hint stays with level 2,
    // while level 3 is free of it.
    EXPECT_EQ(win().stars, 1);
    playLevel(3);
    EXPECT_EQ(win().stars, 3);
}

TEST_F(GardenTest, TheThirdRestartSuggestsAHint) {
    playLevel(2);
    // Only the third restart brings the suggestion, and the fourth is silent again.
    for (const bool suggests : {false, false, true, false}) {
        tapAndAwaitScene("startOverButton");
        EXPECT_EQ(garden().flowchart->speaking, suggests);
        driver().wait(1);
        readDialogue();
    }
    // A restart stores nothing, not even the steps of the attempt.
    EXPECT_EQ(recordOf(2).bestMoves, 0);
}

TEST_F(GardenTest, TheTutorialAllowsOneWayAndGuidesAPlayerWhoIsLost) {
    playLevel(1);
    const auto& tutorial = component<TutorialHandlerSokogarden>();
    bot().walk("RR");
    driver().key(Qt::Key_Left);
    EXPECT_FALSE(driver().canTap("walkLeft"));
    bot().walk("RRl");
    // Two steps and then three: the Left key pressed between them was barred and not counted.
    EXPECT_EQ(garden()._numeroDeMovimentos, 5);
    EXPECT_EQ(*tutorial.indicador, WalkAxes::None);

    driver().wait(5);
    // The pointer's value serves as an index into "lrud", so this player simply goes where it
    // points, and six such steps must finish the level.
    for (int step = 0; step < 6; ++step) bot().walk(QString("lrud").at(*tutorial.indicador));
    EXPECT_TRUE(awaitResult().won);
    EXPECT_FALSE(garden().flowchart->speaking);
}

TEST_F(GardenTest, ALevelLeftAloneRestsWakesAtAPressAndCountsItsTimeAsBefore) {
    const Time& time = service<Time>();
    playLevel(2);
    const double start = time.now();
    // Stays negative until the win sets it; the signal gives the moment of the win itself, before
    // the result has come up.
    double wonAt = -1;
    QObject::connect(&garden(), &Sokogarden_Manager::venceuChanged, &garden(), [&] { wonAt = time.now(); });
    const GridMove& player = *garden().player;
    const QPoint cell = player.placement().gardener;
    // The level comes on with a few seconds of its own.
    driver().wait(olderPace::kSecondsToNotice + 2);
    bot().walk("r");
    EXPECT_TRUE(restsWhileLeftAlone(10));

    // The first frame after the press takes the step; it lasts a third of a second, as it did.
    driver().tap("walkLeft");
    driver().wait(0.2);
    // The step back runs from one cell to the right to `cell`. At an even speed, 0.2 s of a third
    // of a second leave 0.4 of the way, the middle of the range allowed below.
    EXPECT_TRUE(player.isMoving());
    EXPECT_GT(player.position->x(), cell.x() + 0.2);
    EXPECT_LT(player.position->x(), cell.x() + 0.6);
    driver().wait(0.2);
    EXPECT_FALSE(player.isMoving());
    EXPECT_EQ(player.placement().gardener, cell);

    bot().solve();
    ASSERT_TRUE(awaitResult().won);
    // Makes sure that the 10 s of rest lie within the time compared below, which must count them
    // although the shared clock stood still.
    ASSERT_GT(wonAt, start + 10);
    // Hints used, then the seconds played until the win.
    EXPECT_NEAR(recordOf(2).report.split('|').value(1).toDouble(), wonAt - start, 0.1);
    EXPECT_NEAR(recordOf(2).bestTime, wonAt - start, 0.6);
}

TEST_F(GardenTest, TheTutorialRestsAndStillShowsTheWayFiveSecondsAfterTheLandmark) {
    const Time& time = service<Time>();
    playLevel(1);
    const auto& tutorial = component<TutorialHandlerSokogarden>();
    driver().wait(olderPace::kSecondsToNotice + 2);
    EXPECT_TRUE(restsWhileLeftAlone(10)) << "while the guide speaks";

    double landmarkAt = -1;
    double pointedAt = -1;
    QObject::connect(&tutorial, &TutorialHandlerSokogarden::destaqueChanged, &tutorial, [&] {
        if (*tutorial.destaque == TutorialHandlerSokogarden::Landmark) landmarkAt = time.now();
    });
    QObject::connect(&tutorial, &TutorialHandlerSokogarden::indicadorChanged, &tutorial, [&] {
        // Pointers shown before the landmark do not count; only one that follows it ends the wait.
        if (landmarkAt >= 0 && *tutorial.indicador != WalkAxes::None) pointedAt = time.now();
    });
    bot().walk("RRRRl");
    ASSERT_GE(landmarkAt, 0);
    EXPECT_TRUE(restsWhileLeftAlone(6, [&] { return pointedAt >= 0; }));
    // The level is at rest in between, so the narrow margin shows that it wakes on time and not at
    // its next slow frame.
    EXPECT_NEAR(pointedAt - landmarkAt, 5, 0.05);
}

TEST_F(GardenTest, TrainingClimbsReplaysARestartAndReturnsToALostLevel) {
    // Index 2 is level 3; its score of 700 must still be there after the training has played that
    // level.
    playerSave().jardim.SetData(2, 9, 5, 3, "", 700);
    startTraining(2, 5);
    driver().wait(1);
    EXPECT_FALSE(driver().canTap("hintButton"));
    // Loses level 2, which the training is to bring back later.
    bot().wander();
    tapAndAwaitScene("nextRoundButton");
    EXPECT_EQ(driver().scene(), "soko3");
    EXPECT_EQ(trainingLevel(), 3);

    tapWhenReady("pauseButton");
    tapWhenReady("restartButton");
    tapWhenReady("restartPopupYes");
    // The restarted round is closed with no points, and level 3 comes again as a new round.
    tapAndAwaitScene("nextRoundButton");
    EXPECT_EQ(driver().scene(), "soko3");
    EXPECT_EQ(recordOf(3).bestScore, 700);

    bot().solve();
    tapAndAwaitScene("nextRoundButton");
    // Level 2, lost in the first round, returns after a win.
    EXPECT_EQ(driver().scene(), "soko2");
    bot().solve();
    tapAndAwaitScene("nextRoundButton");
    EXPECT_EQ(driver().scene(), "soko3");
    EXPECT_EQ(trainingLevel(), 4);
    // The win on level 2 belongs to the training and leaves the level's normal record empty.
    EXPECT_EQ(recordOf(2).stars, 0);

    bot().solve();
    const std::vector<int>& scores = DesafioDiarioManager::instance()->slotOf("Jardim")->dataSlots.pontuacaoSlot;
    // One score for each round in order: the loss on level 2, the restart, the win on level 3, the
    // win on level 2 and the last win on level 3. The 634 equals the best score for level 2 in 7
    // steps.
    EXPECT_THAT(scores, testing::ElementsAre(484, 0, 730, 634, 730));
    tapWhenReady("continuarButton");
}

TEST_F(GardenTest, TheFirstRunPlaysTheFirstTwoLevelsWithThePadAlone) {
    constexpr int kGardenStage = 2;
    playerSave().onboarding.stepNumber = kGardenStage;
    driver().loadScene("OnBoarding");
    awaitScene("DescricaoSokogarden");
    tapAndAwaitScene("playButton");
    bot().solve();
    // The second level follows by itself, with no button tapped on a result.
    awaitScene("soko2");
    driver().wait(1);
    EXPECT_TRUE(garden().training);
    // The level runs as training here, and the way to start it over is shut.
    EXPECT_FALSE(driver().canTap("startOverButton"));
    bot().solve();
    tapWhenReady("continuarButton");
}

}  // namespace
}  // namespace solvira
