/*
 * Checks the faces game from its scoring rules up to whole rounds played through the screens. The
 * first two tests call the rule functions directly; the others use the FacesBot fixture to open a
 * level, look at the face, answer and wait for the result. What the result shows is then compared
 * with the saved record, the coins and the logged events. Levels count from 1 on screen and from 0
 * in the record, hence the indexes such as `level - 1`.
 */
#include <iostream>

#include "core/save/GeneralGameManager.h"
#include "engine/Random.h"
#include "engine/Table.h"
#include "engine/Time.h"
#include "games/puzzles/faces/AnswerSystem.h"
#include "games/puzzles/faces/FaceMaskController.h"
#include "platform/Preferences.h"
#include "support/FacesBot.h"

namespace solvira {
namespace {

using FacesTest = FacesBot;

TEST_F(FacesTest, ScoreAndStars) {
    RostosLevelsSO weights;
    weights.baseScore = 100;
    weights.multiplierDif = 60;
    weights.bonusIntensidade = 0.5;
    weights.maxExpectedTime = 20;
    weights.mixedEmotionBonus = 25;
    weights.speedBonus = 10;
    weights.chunkBonus = 30;
    weights.answerPoints = 250;
    RostosLevel row{.hasMask = true, .tamanhoMatriz = 4};
    // The terms add up to 960. The second answer below goes from 5 to 25, past maxExpectedTime,
    // and its share from 0.25 to 1: its sum has neither the 150 nor the 90, and the 500 of a full
    // match becomes 250 for a half.
    EXPECT_EQ(rostosScore(weights, row, 8, {AnswerMatch::Full, 5, 0.25}), 150 + 90 + 500 + 120 + 100);
    row.emocoesPossiveis = EmotionGeneration::ALL;
    row.intensidadeMaxima = EmotionIntensities::LIGHT;
    EXPECT_EQ(rostosScore(weights, row, 8, {AnswerMatch::Half, 25, 1}), (250 + 120 + 100 + 50) * 3 / 2);

    // The shares stand on both sides of each threshold: 0.55 still earns three stars and 0.6 two,
    // 0.89 still two and 0.9 one. The match is Half throughout, so a half match alone costs no
    // star.
    for (const auto& [share, stars] : {std::pair{0.55, 3}, {0.6, 2}, {0.89, 2}, {0.9, 1}})
        EXPECT_EQ(rostosStars(row, {AnswerMatch::Half, 1, share}), stars) << share;
}

TEST_F(FacesTest, EveryFaceGetsSixDifferentAnswersWithItsOwnAndItsHalves) {
    const RostosGameSO& faces = table<RostosGameSO>();
    // One seed serves all the faces, so a failing draw comes back in the next run.
    Random random(1);
    for (const auto generation : {EmotionGeneration::BASIC, EmotionGeneration::MIXED, EmotionGeneration::ALL}) {
        for (const IEmotion& face : emotionsOf(faces, generation)) {
            SCOPED_TRACE(emotionPhrase(face).toStdString());
            std::set<QString> labels;
            std::map<AnswerMatch, int> matches;
            for (const IEmotion& offered : drawAnswers(faces, generation, face, AnswerSystem::kButtonCount, random)) {
                // Collects the shown texts, not the emotions, so two different emotions that read
                // the same would leave the set short of six.
                labels.insert(phrase(emotionPhrase(offered)));
                ++matches[matchOf(face, offered)];
            }
            EXPECT_EQ(labels.size(), 6);
            EXPECT_EQ(matches[AnswerMatch::Full], 1);
            // Indexing the map creates a missing entry as 0, which is what a face that is not
            // mixed must have.
            EXPECT_EQ(matches[AnswerMatch::Half], isMixedEmotion(face) ? 2 : 0);
        }
    }
}

TEST_F(FacesTest, AnOlderPlayerWinsEveryLevel) {
    const Time& time = service<Time>();
    Slips slips;
    LevelTimes times;
    playLevel(1);
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        // Stops the test at once, since a level out of step would make all later times and records
        // belong to the wrong level.
        ASSERT_EQ(component<RostosGameManager>().faseAtual, level);
        const double start = time.now();
        // He lets the whole face come into sight, and takes a second to read it.
        lookAtFace(component<RostosGameManager>().currentLevel().hasMask ? 1 : 0);
        driver().wait(olderPace::kSecondsToNotice);
        answer(AnswerMatch::Full, &slips);
        const ShownResult result = awaitResult();
        times.add(level, time.now() - start);
        ASSERT_TRUE(result.won);
        EXPECT_GE(result.stars, 1);
        // Compares with "at least", because the record keeps the best stars and not those of the
        // latest win.
        EXPECT_GE(gameRecord().starsAt(level - 1), result.stars);
        EXPECT_LE(result.points, 1500) << "beyond the reports' bars";

        // At the end of a tier this button does not change the scene but leads to a second one, so
        // its tap must not wait for a scene.
        if (endsTier(level)) tapWhenReady("nextLevelButton");
        tapAndAwaitScene(endsTier(level) ? "nextTierButton" : "nextLevelButton");
    }
    EXPECT_EQ(driver().scene(), "Home");
    EXPECT_EQ(gameRecord().highestLevel, 37);
    EXPECT_EQ(coins(), 2 * kLastLevel);
    EXPECT_LE(times.longestDay(game.id), olderPace::kSecondsOfADay / 3);
    std::cout << times.summary(game.id) << "\n";

    // Opens the scene without choosing a level; with 37 as the highest level reached it must still
    // show the last level.
    driver().loadScene("Rostos");
    driver().frame();
    EXPECT_EQ(component<RostosGameManager>().faseAtual, kLastLevel);
}

TEST_F(FacesTest, AnOlderPlayersHardDayOfFacesFitsInAThirdOfTenMinutes) {
    Slips slips;
    // The same pace as in the full run: sight of the face, a second to read it, then a full answer
    // with slips.
    const auto [rounds, seconds] = playHardDay([&] {
        lookAtFace(component<RostosGameManager>().currentLevel().hasMask ? 1 : 0);
        driver().wait(olderPace::kSecondsToNotice);
        answer(AnswerMatch::Full, &slips);
    });
    EXPECT_EQ(rounds, 6);
    EXPECT_LE(seconds, olderPace::kSecondsOfADay / 3);
}

TEST_F(FacesTest, AWrongAnswerWithoutCoinsLosesAndStoresNothing) {
    // Two coins are one short of the retry's price of three, so the wrong answer goes straight to
    // the result with no offer between.
    setCoins(2);
    for (const int level : {1, 12, 24, 36}) {
        playLevel(level);
        playRound(AnswerMatch::Wrong);
        EXPECT_FALSE(awaitResult().won);
        EXPECT_EQ(gameRecord().starsAt(level - 1), 0);
    }
    EXPECT_EQ(gameRecord().highestLevel, 1);
    EXPECT_EQ(coins(), 2);
    EXPECT_EQ(eventsNamed("game_fail").size(), 4);
}

TEST_F(FacesTest, StarsAndScoreEachKeepTheirBest) {
    constexpr int kLevel = 30;
    playLevel(kLevel);
    // A half match gives three stars but fewer points than the late full match below, which gives
    // one star. Each round is thus better in one respect, and the record must take the best of
    // both.
    playRound(AnswerMatch::Half);
    const ShownResult half = awaitResult();
    EXPECT_EQ(half.stars, 3);

    const ShownResult late = winLevel(kLevel, 1);
    EXPECT_EQ(late.stars, 1);
    EXPECT_TRUE(late.newRecord);
    EXPECT_GT(late.points, half.points);
    EXPECT_EQ(late.record, late.points);
    EXPECT_EQ(gameRecord().starsAt(kLevel - 1), 3);

    // Puts in a best score that the next win cannot reach, to show that a lower score neither
    // replaces it nor counts as a record.
    playerSave().rostos.SetData(kLevel - 1, 9, 5000, 1, 1, "");
    // Empties the purse so that the coin checked at the end can come from this win alone.
    setCoins(0);
    EXPECT_FALSE(winLevel(kLevel).newRecord);
    EXPECT_EQ(gameRecord().starsAt(kLevel - 1), 3);
    EXPECT_EQ(playerSave().rostos.levels[kLevel - 1].bestScore, 5000);
    EXPECT_EQ(coins(), 1);
}

TEST_F(FacesTest, OneRetryIsForSale) {
    setCoins(10);
    playLevel(2);
    playRound(AnswerMatch::Wrong);
    tapWhenReady("tryAgainPopupYes");
    // After the purchase the button chosen wrongly stays shut, and confirming has to wait for a
    // new choice.
    EXPECT_FALSE(driver().canTap(QString("answer_%1").arg(*component<AnswerSystem>().lastAnswerButton)));
    EXPECT_FALSE(driver().canTap("confirmButton"));
    answer(AnswerMatch::Wrong);
    // The second error ends the round without another offer, and the 7 coins left show that one
    // retry was paid for.
    EXPECT_FALSE(awaitResult().won);
    EXPECT_EQ(coins(), 7);

    // A restarted round offers its own retry again, which is refused here and bought in the round
    // after.
    tapAndAwaitScene("restartButton");
    playRound(AnswerMatch::Wrong);
    tapWhenReady("tryAgainPopupNo");
    EXPECT_FALSE(awaitResult().won);

    tapAndAwaitScene("restartButton");
    playRound(AnswerMatch::Wrong);
    tapWhenReady("tryAgainPopupYes");
    answer(AnswerMatch::Full);
    EXPECT_TRUE(awaitResult().won);
    EXPECT_EQ(eventsNamed("buy_action").back()["special_action"], "tentar_novamente");
}

TEST_F(FacesTest, RevealsAreSoldWhileACellIsClosedAndCostNoStars) {
    playLevel(4);
    lookAtFace();
    tapWhenReady("revealButton");
    tapWhenReady("revealPopupNoCoins");

    setCoins(10);
    // Counted before the purchases, because the list of opened cells grows with each of them.
    const int closed = 9 - static_cast<int>(component<FaceMaskController>().deactivatedCellsList->size());
    while (driver().canTap("revealButton") && coins() > 0) {
        driver().tap("revealButton");
        tapWhenReady("revealPopupYes");
    }
    EXPECT_EQ(component<FaceMaskController>().deactivatedCellsList->size(), 9);
    // Coins left over prove that the loop ended for want of closed cells and not of money.
    EXPECT_GT(coins(), 0);
    // Each purchase opens its share of cells; the last one, cut short by the last closed cell, is not reported.
    const int share = cellsPerReveal(table<RostosLevelsSO>(), table<RostosLevelsSO>().levels[3]);
    // At one coin a purchase, the coins spent are the closed cells divided by the share, rounded
    // up. With 7 closed cells and a share of 2 that is 4 coins, but 3 events in the next check,
    // which rounds down.
    EXPECT_EQ(10 - coins(), (closed + share - 1) / share);
    EXPECT_EQ(static_cast<int>(eventsNamed("buy_action").size()), closed / share);
    answer(AnswerMatch::Full);
    EXPECT_EQ(awaitResult().stars, 3);
}

TEST_F(FacesTest, TrainingClimbsWithQuickAnswersAndSinksWithRepeatedErrors) {
    setCoins(10);
    startTraining(10, 5);
    lookAtFace();
    EXPECT_FALSE(driver().canTap("revealButton"));
    answer(AnswerMatch::Full);
    EXPECT_EQ(trainingLevel(), 12);
    EXPECT_EQ(gameRecord().highestTraining, 12);

    // Two errors in a row leave the level at 12, and the third lowers it to 11.
    for (const int expected : {12, 12, 11}) {
        tapAndAwaitScene("nextRoundButton");
        playRound(AnswerMatch::Wrong);
        EXPECT_EQ(trainingLevel(), expected);
    }
    // Errors in training neither offer nor sell a retry, and the win on level 10 leaves no stars
    // in the normal record.
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(gameRecord().starsAt(9), 0);
}

}  // namespace
}  // namespace solvira
