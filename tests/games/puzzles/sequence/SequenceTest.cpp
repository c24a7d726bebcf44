/*
 * Plays the magnet game by watching which magnets light up and pressing them back in the same
 * order. watch collects a sequence until the game waits for an answer, and the players built on it
 * repeat watch and press until the manager says the level has ended. Tests choose between a
 * flawless player, a slow one who slips, and deliberate mistakes, then check stars, coins and
 * training level. The last test drives the round's rules directly, without opening a level.
 */
#include <iostream>

#include "core/save/GeneralGameManager.h"
#include "engine/Random.h"
#include "engine/Table.h"
#include "engine/Time.h"
#include "engine/stage/Stage.h"
#include "games/puzzles/sequence/ImasTutorial.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"
#include "support/OlderPlayer.h"
#include "training/difficulty/Nivel.h"

namespace solvira {
namespace {

class Sequence : public GameTest {
protected:
    static constexpr double kThinkingTime = olderPace::kSecondsPerTap;

    Sequence() : GameTest(Jogo::Imas) {}

    ImasManager& manager() { return component<ImasManager>(); }

    void press(int magnet) {
        // Every press waits first, so even the flawless player keeps an older player's pace.
        driver().wait(kThinkingTime);
        driver().tap("magnet_" + QString::number(magnet));
    }

    void start() {
        readDialogue();
        if (driver().canTap("startButton")) driver().tap("startButton");
        // While this flag is set, the tutorial expects the lit magnet to be pressed and then its
        // dialogue to be closed before the level goes on.
        if (manager().naoIniciarPTutorial) {
            press(manager().lit);
            tapWhenReady("SayDialogButton");
        }
    }

    /// The magnets that light up, until it is the player's turn.
    std::vector<int> watch() {
        const ImasManager& game = manager();
        std::vector<int> seen;
        int lit = game.lit;
        EXPECT_TRUE(driver().waitUntil(
            [&] {
                // Records a magnet only when the lit one changes, and a negative value means that
                // none is lit. The values −1, 2, −1, 2 therefore give two presses of magnet 2. The
                // change is noted before the stage is checked, so one that arrives together with
                // the player's turn is not lost.
                if (std::exchange(lit, game.lit) != lit && lit >= 0) seen.push_back(lit);
                return *game.stage == ImasManager::Answering;
            },
            30));
        return seen;
    }

    void playWell() {
        // The check for failures ends the loop if watch runs into its time limit; otherwise it
        // could go round for ever.
        while (!manager().ended && !HasFailure()) {
            for (const int magnet : watch()) press(magnet);
        }
    }

    /// Plays as an older player: a second to notice that it is his turn, then a magnet every 1.5 s. A press that
    /// slips goes to another magnet, and the sequence plays again.
    void playSlowly(Slips& slips) {
        while (!manager().ended && !HasFailure()) {
            const std::vector<int> sequence = watch();
            driver().wait(olderPace::kSecondsToNotice);
            for (const int magnet : sequence) {
                // A press can end the level, and the notes left over must not be pressed after
                // that.
                if (manager().ended) break;
                if (slips.next()) {
                    // The next magnet in the ring is a wrong one: with four magnets, 3 becomes 0.
                    // The rest of the sequence is dropped, because the outer loop watches it being
                    // played again.
                    press((magnet + 1) % static_cast<int>(manager().magnets->size()));
                    break;
                }
                press(magnet);
            }
            // The offer of another chance, which he declines, ends the level.
            if (driver().canTap("chancePopupNo")) tapWhenReady("chancePopupNo");
        }
    }

    void slip(int times) {
        // Presses the second note where the first is due. This is a mistake only if the first two
        // notes differ, and it needs a sequence of at least two.
        for (int i = 0; i < times; ++i) press(watch().at(1));
    }

    /// Items of that name on the stage, shown or not.
    static int made(const QString& name) {
        int count = 0;
        // Visits every item under the canvas, hidden ones too, so a count of zero means that the
        // item does not exist.
        std::vector<QQuickItem*> items{&service<Stage>().canvas()};
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            count += item->objectName() == name;
            const QList<QQuickItem*> children = item->childItems();
            items.insert(items.end(), children.begin(), children.end());
        }
        return count;
    }
};

TEST_F(Sequence, AnOlderPlayerWinsEveryLevelButLosesWhenHeSlipsTooOften) {
    const Time& time = service<Time>();
    Slips slips;
    LevelTimes times;
    driver().loadScene(game.selectorScene());
    tapAndAwaitScene("level_1");
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(*manager().faseAtual, level);
        const double began = time.now();
        start();
        playSlowly(slips);
        const ShownResult result = awaitResult();
        times.add(level, time.now() - began);
        ASSERT_TRUE(result.won);
        EXPECT_GE(result.stars, 1);
        if (endsTier(level)) tapWhenReady("nextLevelButton");
        tapAndAwaitScene(endsTier(level) ? "nextTierButton" : "nextLevelButton");
    }
    EXPECT_EQ(driver().scene(), "Home");
    EXPECT_LE(times.longestDay(game.id), olderPace::kSecondsOfADay / 3);
    std::cout << times.summary(game.id) << "\n";

    playLevel(37);
    start();
    // Three mistakes use up the level's chances and bring the offer of another.
    slip(3);
    tapWhenReady("chancePopupNo");
    EXPECT_FALSE(awaitResult().won);
    // Index 35 is level 36: the stars won there remain after the later loss.
    EXPECT_GE(gameRecord().starsAt(35), 1);
    EXPECT_EQ(coins(), 0);
}

TEST_F(Sequence, AnOlderPlayersHardDayOfMagnetsFitsInAThirdOfTenMinutes) {
    Slips slips;
    const auto [rounds, seconds] = playHardDay([&] {
        start();
        playSlowly(slips);
    });
    EXPECT_EQ(rounds, 2);
    EXPECT_LE(seconds, olderPace::kSecondsOfADay / 3);
}

TEST_F(Sequence, TheCoinPopupsAreMadeOnlyWhileTheyAreAskedFor) {
    playLevel(7);
    start();
    // Nothing may exist before the offer is needed, nor remain once it has been declined.
    EXPECT_EQ(made("chancePopup"), 0);
    EXPECT_EQ(made("replayPopup"), 0);
    slip(3);
    tapWhenReady("chancePopupNo");
    EXPECT_FALSE(awaitResult().won);
    EXPECT_EQ(made("chancePopup"), 0);
}

TEST_F(Sequence, ABoughtChanceLeavesTwoStarsAndAReplayOne) {
    setCoins(10);
    playLevel(7);
    start();
    // Level 7 has no replay button at all, while level 8 below has one that cannot be tapped yet.
    EXPECT_FALSE(driver().find("replayButton"));
    slip(3);
    tapWhenReady("chancePopupYes");
    playWell();
    EXPECT_EQ(awaitResult().stars, 2);

    playLevel(8);
    start();
    EXPECT_FALSE(driver().canTap("replayButton"));
    manager().BotaoIniciar01();
    const std::vector<int> first = watch();
    EXPECT_EQ(first.size(), 3);
    driver().tap("replayButton");
    tapWhenReady("replayPopupYes");
    // The replay must repeat the same notes, not draw new ones, and it can be bought only once.
    EXPECT_EQ(watch(), first);
    EXPECT_FALSE(driver().canTap("replayButton"));
    // watch has already seen this sequence, so it is answered here. playWell would find the game
    // already waiting and have no notes to press.
    for (const int magnet : first) press(magnet);
    playWell();
    EXPECT_EQ(awaitResult().stars, 1);
    EXPECT_EQ(coins(), 5);
    EXPECT_TRUE(playerSave().imas.levelAt(7).report.startsWith("1|0|"));
}

TEST_F(Sequence, TrainingClimbsWithFlawlessPlayAndSinksWithALoss) {
    for (const int level : {5, 18, 30}) {
        startTraining(level);
        playWell();
        EXPECT_GT(trainingLevel(), level);
        startTraining(level);
        // The level is started afresh, so the drop is measured from the same level as the climb.
        slip(3);
        EXPECT_LT(trainingLevel(), level);
    }
}

TEST_F(Sequence, AReplayedTutorialPlaysTheFirstLevelAndHelpsAPlayerWhoHesitates) {
    service<Preferences>().setInt("ReverTutorialJogo", 1);
    playLevel(20);
    start();
    const std::vector<int> notes = watch();
    // The hint stays off at −1 until the player has hesitated, then points to the first note due.
    EXPECT_EQ(*component<ImasTutorial>().indicador, -1);
    driver().wait(10);
    EXPECT_EQ(*component<ImasTutorial>().indicador, notes.at(0));
    for (const int magnet : notes) press(magnet);
    playWell();
    EXPECT_TRUE(awaitResult().won);
    // Level 20 was asked for but the first level was played, so level 20 gets no stars.
    EXPECT_EQ(gameRecord().starsAt(19), 0);
}

TEST_F(Sequence, EachSequenceExtendsTheOneBeforeAndTheScoreFollowsItsFormula) {
    Random random(1);
    ImasRound round({.magnetCount = 4, .startingSequenceSize = 3, .sequenceRounds = 4, .noteExpectedDelay = 1}, random);
    // With this seed the first sequence opens with 0, 1, so its first two notes can be checked
    // like those of the later ones.
    std::vector<int> before{0, 1};
    for (int sequence = 0; sequence < 4; ++sequence) {
        const std::vector<int> notes = round.listSequencia();
        EXPECT_EQ(std::vector(notes.begin(), notes.end() - 1), before);
        // Storing the notes in `before` prepares the next comparison. Pressing all of them
        // correctly is what moves the round on to a longer sequence.
        for (const int note : before = notes) EXPECT_NE(round.press(note), ImasRound::Outcome::Wrong);
    }
    // The 18 is the number of notes pressed: 3 + 4 + 5 + 6. The total is 108 + 40 + 100 − 5 = 243.
    EXPECT_EQ(round.score(table<ImasLevelsSO>(), 9, 2, 28), 6 * 18 + 20 * 2 + 50 * 2 - 5);
}

}  // namespace
}  // namespace solvira
