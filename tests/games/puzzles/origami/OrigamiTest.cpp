/*
 * Plays the origami game through its scenes and checks what comes out: pace, clock, chains, rope,
 * row cuts, records, training and tutorial. A test opens a level, waits until the board rests, and
 * then plays by touch or calls the components directly. The results are read from the manager, the
 * game record and the logged events. Tests that need known matches overwrite the figures' papers
 * first, which holds only until new figures come in.
 */
#include <iostream>

#include "core/save/GeneralGameManager.h"
#include "engine/Table.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "games/puzzles/origami/DificuldadeOrigami.h"
#include "games/puzzles/origami/OrigamiBot.h"
#include "games/puzzles/origami/rope/nodesScript.h"
#include "platform/Preferences.h"
#include "training/difficulty/Nivel.h"
#include "training/level/TimeFormat.h"

namespace solvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OrigamiTest : public OrigamiBot {
protected:
    /// Level 9: four slots to a column, and 18 figures to collect. Slots 1 to `linked` match, and nothing else does.
    void arrangeBoard(int linked) {
        playLevel(9);
        // Every slot must hold a figure before the papers are overwritten, since an empty slot
        // gives null.
        awaitBoard();
        for (int slot = 1; slot <= board().targets().count(); ++slot)
            board().figureAt(slot)->paper = slot <= linked ? Paper{0, 0} : Paper{slot + 10, slot + 10};
    }
    // Leaves the finger down, so the caller can move on from the last slot or release it.
    void slideOver(const std::vector<int>& way) {
        driver().press(pointOf(way.front()));
        for (const int slot : way) driver().moveTo(pointOf(slot));
    }
    // Waits for rest first, then goes through the dialogue, the choice of a row and its removal.
    // Rows count from 0.
    void cutRow(int row) {
        awaitBoard();
        driver().tap("cortarBtn");
        readDialogue();
        driver().tap(QString("cutRow_%1").arg(row));
        driver().tap("removeBtn");
    }
    const std::vector<int>& chain() { return component<OrigamiChain>().seguenciaObj(); }
    double timeLeft() { return component<OrigamiUi>().tempo(); }
};

TEST_F(OrigamiTest, AnOlderPlayerWinsEveryLevelAndTheLastTierAsksAllOfHisPace) {
    const Time& time = service<Time>();
    Slips slips;
    LevelTimes times;
    // With a limit of 60 s and 24 s left, a level needed (60 - 24) / 60 = 0.6 of its time.
    double busiest = 0;  // of the last tier's levels, the largest share of the time limit that one needed
    driver().loadScene("DescricaoOrigami");
    tapAndAwaitScene("playButton");
    tapAndAwaitScene("level_1");
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(manager().faseAtual, level);
        const double start = time.now();
        const int limit = table<DificuldadeOrigami>().levels.at(level - 1).tempoLimite;
        while (!manager().ended) playChainSlowly(slips);
        const ShownResult result = awaitResult();
        // Taken after the result is shown, so the day's total includes the wait for it.
        times.add(level, time.now() - start);
        if (tierOfLevel(level) == Nivel::dificil) busiest = std::max(busiest, (limit - timeLeft()) / limit);
        EXPECT_TRUE(result.won) << timeLeft() << " s left";
        // No next level is offered after a loss, so the loop opens it directly to keep step with
        // `level`.
        if (!result.won) {
            // Measures the rest of the table all the same.
            playLevel(level + 1);
            continue;
        }
        EXPECT_GE(result.stars, 1);
        // The save counts levels from 0, and its bestTime holds the points of the result.
        EXPECT_EQ(playerSave().origami.levelAt(level - 1).bestTime, result.points);
        EXPECT_LE(result.points, 1500) << "beyond the reports' bars";
        tapAndAwaitScene("nextLevelButton");
    }
    // The next button after the last level must not lead beyond it.
    EXPECT_EQ(manager().faseAtual, kLastLevel);
    EXPECT_EQ(gameRecord().highestLevel, 37);
    EXPECT_EQ(coins(), 0);
    EXPECT_LE(times.longestDay(game.id), olderPace::kSecondsOfADay / 3);
    EXPECT_GT(busiest, 0.5) << "the last tier leaves an older player too much time";
    std::cout << times.summary(game.id) << ", busiest level " << busiest << "\n";
}

TEST_F(OrigamiTest, AnOlderPlayersHardDayOfRoundsFitsInAThirdOfTenMinutes) {
    Slips slips;
    const auto [rounds, seconds] = playHardDay([&] {
        while (!manager().ended) playChainSlowly(slips);
    });
    EXPECT_EQ(rounds, 2);
    EXPECT_LE(seconds, olderPace::kSecondsOfADay / 3);
}

TEST_F(OrigamiTest, PairsCollectNothingAndTheTimeRunsOut) {
    for (const int level : {2, 18, 36}) {
        playLevel(level);
        // A chain of two is drawn but is too short to collect, so the count stays at 0 and the
        // level is lost.
        playChain(2);
        idleToTheEnd();
        EXPECT_FALSE(awaitResult().won);
        EXPECT_EQ(manager().totalOrigamis, 0);
        EXPECT_EQ(gameRecord().starsAt(level - 1), 0);
    }
    // Playing levels 2, 18 and 36 without a win must not open any further level.
    EXPECT_EQ(gameRecord().highestLevel, 1);
    const std::vector<Json> failures = eventsNamed("game_fail");
    ASSERT_EQ(failures.size(), 3);
    // Events count levels from 0, so level 36 is reported as 35.
    EXPECT_EQ(failures.back()["difficulty"], "35");
    EXPECT_EQ(failures.back()["previous_screen"], "Origami_35");
    EXPECT_THAT(eventsNamed("game_quit"), IsEmpty());
}

TEST_F(OrigamiTest, ABoardLeftAloneRestsAndItsTimeRunsOutWhenItDid) {
    playLevel(2);
    awaitBoard();
    // The buttons of the top bar come in, and the opening of the level is sent.
    driver().wait(2);
    const Time& time = service<Time>();
    const OrigamiUi& hud = component<OrigamiUi>();
    double ranOutAt = -1;
    // Keeps the first moment only, so a repeated signal could not move it. The subscription is
    // held in a local so that it lasts until the checks at the end.
    const Subscription watching = component<OrigamiUi>().timeRanOut.subscribe([&] {
        if (ranOutAt < 0) ranOutAt = time.now();
    });
    // The clock and the time left are read together, so their sum is the moment at which the time
    // should run out.
    const double due = time.now() + timeLeft();
    const double limit = manager().currentLevel().tempoLimite;
    // The looks below take 27 × 0.37 = 9.99 s, and the time must not run out during them.
    ASSERT_GT(timeLeft(), 15);

    // The text and the bar show the same nearest second, change together once a second, and take a frame each.
    const qint64 before = time.frame();
    // The odd step of 0.37 s lands on changing fractions of a second, so the rounding is tested on
    // both sides of the half.
    for (int look = 0; look < 27; ++look) {
        driver().wait(0.37);
        EXPECT_EQ(*hud.tempoTxt, formatTime(timeLeft())) << "at " << due - time.now() << " s before the end";
        // The bar uses the rounded seconds too: 24.4 s left of 60 gives 24 / 60 = 0.4. It is
        // capped at 1 for when more time is left than the limit.
        EXPECT_DOUBLE_EQ(hud.barraTempo, std::min(1.0, static_cast<double>(std::lrint(timeLeft())) / limit));
    }
    // A running loop would take 500. On a busy machine a few frames more than the clock's own were seen.
    EXPECT_LE(time.frame() - before, 10 + 5) << "kept awake by " << world().needingFrames().join(", ").toStdString();

    // Counted in steps of 0.02 s, it ran out within a step of the same moment.
    driver().wait(due - time.now() + 1);
    EXPECT_NEAR(ranOutAt, due, Time::kFixedStep);
    EXPECT_TRUE(manager().ended);
}

TEST_F(OrigamiTest, TheClockOfABoardAtRestStandsStillThroughThePause) {
    playLevel(2);
    awaitBoard();
    // Left alone first, so that the world rests when the pause comes and goes.
    driver().wait(2.3);
    const double left = timeLeft();
    driver().tap("pauseButton");
    driver().wait(10.4);
    EXPECT_NEAR(timeLeft(), left, Time::kFixedStep);
    driver().tap("resumeButton");
    driver().wait(3);
    // The frames of the tap itself count.
    EXPECT_NEAR(timeLeft(), left - 3, 0.1);
}

TEST_F(OrigamiTest, TheFingerStepsBackAndAnUnfitFigureEndsTheChain) {
    arrangeBoard(7);
    // Slot 7 lies beside 3 and is appended; going back to 3 takes it off again, and 4 then follows
    // 3.
    slideOver({1, 2, 3, 7, 3, 4});
    driver().wait(0.5);
    EXPECT_THAT(chain(), ElementsAre(1, 2, 3, 4));

    // Slot 8 is a neighbour of 4 but matches nothing, so the chain ends there and its four figures
    // are collected without the finger being lifted.
    driver().moveTo(pointOf(8));
    driver().frame();
    EXPECT_THAT(chain(), IsEmpty());
    EXPECT_EQ(manager().totalOrigamis, 4);

    driver().moveTo(pointOf(7));
    EXPECT_THAT(chain(), IsEmpty()) << "the board is locked after a chain";
    awaitBoard();
    driver().frame();
    // The finger has stayed on slot 7 all along, and a new chain starts under it as soon as the
    // board opens again.
    EXPECT_THAT(chain(), ElementsAre(7));
}

TEST_F(OrigamiTest, AFingerThatOutrunsTheRopeLosesNoFigure) {
    arrangeBoard(8);
    auto& finger = component<OrigamiChain>();
    // All positions arrive without a frame between them, so the rope has no step in which to
    // follow. Each slot is a neighbour of the one before, including 4 to 8 across the columns.
    for (const int slot : {1, 2, 3, 4, 8, 7, 6}) finger.SegurarClick(board().targets().positionOf(slot));
    finger.liftFinger();
    EXPECT_EQ(manager().totalOrigamis, 7);
    EXPECT_EQ(manager().combos().combo7x, 1);
}

TEST_F(OrigamiTest, TheRopeHangsBetweenItsPinsAndAContactCostsTheLastFigure) {
    arrangeBoard(8);
    nodesScript::CruzouaLinha();

    slideOver({2, 3, 4, 8});
    driver().wait(3);
    const std::vector<QPointF> nodes = component<LineController>().nodePositions();
    // Four pins make three spans of five nodes each, and the last span has one more for its
    // closing pin.
    ASSERT_EQ(nodes.size(), 5 + 5 + 6);
    const QPointF lastPin = board().targets().positionOf(8);
    EXPECT_LT(QLineF(nodes.back(), lastPin).length(), 0.02);
    // Slots 4 and 8 are in the same row, so node 12, inside the last span, hangs below both pins.
    // World y grows upwards.
    EXPECT_NEAR(lastPin.y() - nodes[12].y(), 0.15, 0.08) << "the sag";

    // Lifts the rim into the rope.
    for (Collider* collider : world().findAll<Collider>()) {
        if (*collider->tag == "Line") collider->worldItem()->worldPosition = lastPin;
    }
    driver().wait(0.1);
    // The contact ends the chain: of four figures on the rope the last is lost, three count, and
    // the rope is gone.
    EXPECT_EQ(manager().totalOrigamis, 3);
    EXPECT_THAT(component<LineController>().nodePositions(), IsEmpty());
}

TEST_F(OrigamiTest, AStuckBoardLosesItsBottomRowWithoutScoring) {
    arrangeBoard(0);
    // With four slots to a column, 8 is a bottom slot and 7 the one above it.
    const Paper aboveTheBottom = board().figureAt(7)->paper;
    // Only the three new figures of the top row could match, and sooner or later they do not.
    bool loosened = false;
    // New figures that happen to match keep the board playable, so the top row is replaced until
    // the board gets stuck.
    for (int attempt = 0; attempt < 20 && !loosened; ++attempt) {
        board().collectRow(0);
        loosened = driver().waitUntil([&] { return *board().reorganizando; }, 1.5);
    }
    ASSERT_TRUE(loosened);
    ASSERT_TRUE(driver().waitUntil([&] { return board().figureAt(8) != nullptr; }));
    // The figure from slot 7 has dropped by one, which shows that the bottom row went and not
    // another.
    EXPECT_EQ(board().figureAt(8)->paper.shape, aboveTheBottom.shape);
    awaitBoard();
    // Once at rest, the board must offer a chain of three again.
    EXPECT_THAT(board().origamisConexao(), testing::SizeIs(3));
    EXPECT_EQ(manager().totalOrigamis, 0);
}

TEST_F(OrigamiTest, PowerUpsAreCountedAndACutCanWin) {
    playLevel(10);
    awaitBoard();
    const double before = timeLeft();
    for (int use = 0; use < 4; ++use) driver().tap("addTempoBtn");
    // Four uses spend the power-up, and the button then takes no further tap.
    EXPECT_FALSE(driver().canTap("addTempoBtn"));
    EXPECT_NEAR(timeLeft(), before + 4 * table<DificuldadeOrigami>().addTempo, 1);

    driver().tap("cortarBtn");
    const double held = timeLeft();
    readDialogue();
    // The clock stands still while the dialogue of the cut is read.
    EXPECT_EQ(timeLeft(), held);
    driver().tap("cancelCutBtn");

    cutRow(2);
    EXPECT_EQ(manager().totalOrigamis, 3);
    // A row holds three figures, so leaving three to collect makes the next cut the winning one.
    manager().totalOrigamis = manager().currentLevel().origamisColetar - 3;
    cutRow(0);
    const double atTheWin = timeLeft();
    EXPECT_TRUE(awaitResult().won);
    EXPECT_EQ(timeLeft(), atTheWin);
    // Level 10 allows two cuts. Both were used, and the cancelled one did not count.
    EXPECT_EQ(component<OrigamiUi>().limiteCortar, 0);
    EXPECT_EQ(eventsNamed("game_complete").size(), 1);
}

TEST_F(OrigamiTest, ASlowerWinKeepsTheRecordAndTheStars) {
    playLevel(2);
    playToTheEnd();
    const ShownResult quick = awaitResult();
    EXPECT_TRUE(quick.newRecord);

    tapAndAwaitScene("restartButton");
    // Half the limit is gone before the first chain, which leaves one star at best.
    driver().wait(manager().currentLevel().tempoLimite / 2.0);
    playToTheEnd();
    const ShownResult slow = awaitResult();
    EXPECT_EQ(slow.stars, 1);
    EXPECT_FALSE(slow.newRecord);
    EXPECT_EQ(slow.record, quick.points);
    // The record keeps the three stars of the quick win; index 1 is level 2.
    EXPECT_EQ(gameRecord().starsAt(1), 3);
}

TEST_F(OrigamiTest, TrainingClimbsByTwoAfterAQuickRoundAndStaysAfterALostOne) {
    startTraining(3, 3);
    // Training counts from 0, so its level 3 plays level 4 of the game.
    EXPECT_EQ(manager().faseAtual, 4);
    EXPECT_EQ(driver().find("addTempoBtn"), nullptr);
    playToTheEnd();
    EXPECT_EQ(trainingLevel(), 5);

    tapAndAwaitScene("nextRoundButton");
    EXPECT_EQ(manager().faseAtual, 6);
    idleToTheEnd();
    // The lost round neither raises nor lowers the training level, so the next one is played at
    // level 6 again.
    EXPECT_EQ(trainingLevel(), 5);

    tapAndAwaitScene("nextRoundButton");
    playToTheEnd();
    // Level 6 was just won, but in training, which leaves the stars of the game as they were.
    EXPECT_EQ(gameRecord().starsAt(5), 0);
    EXPECT_GT(service<Preferences>().getInt("NextReward"), 0);
    // Three rounds were played: each logs game_complete, and the lost one logs game_fail as well.
    EXPECT_EQ(eventsNamed("game_complete").size(), 3);
    EXPECT_EQ(eventsNamed("game_fail").size(), 1);

    // Level 37 of training would be level 38 of the game, which is cut down to the last one.
    startTraining(37);
    EXPECT_EQ(manager().faseAtual, kLastLevel);
}

TEST_F(OrigamiTest, TheTutorialHoldsTheClockUntilTheFirstChainOrTheSkip) {
    // With this set, the tutorial comes first: asking for level 20 opens level 1.
    service<Preferences>().setInt("ReverTutorialJogo", 1);
    playLevel(20);
    EXPECT_EQ(manager().faseAtual, 1);
    awaitBoard();
    const double held = timeLeft();
    EXPECT_TRUE(component<TutorialOrigami>().pointing);

    slideOver(board().origamisConexao());
    driver().release();
    EXPECT_EQ(manager().totalOrigamis, 3);
    EXPECT_FALSE(component<TutorialOrigami>().pointing);
    // The chain alone does not start the clock; it runs only after the guide's closing words are
    // read.
    EXPECT_EQ(timeLeft(), held);
    readDialogue();
    EXPECT_LT(timeLeft(), held);
    playToTheEnd();
    tapAndAwaitScene("nextLevelButton");
    EXPECT_EQ(driver().scene(), "Seleciona_Origami");

    playLevel(1);
    tapWhenReady("SkipDialogButton");
    playChain(3);
    driver().wait(1);
    EXPECT_FALSE(manager().flowchart->speaking);
    // The chain takes 2.5 s to find and the wait adds 1 s, so more than 3 s must be gone. `held`
    // is still the full time of the first round of this level.
    EXPECT_LT(timeLeft(), held - 3);
}

}  // namespace
}  // namespace solvira
