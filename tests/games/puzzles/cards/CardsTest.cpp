#include <iostream>
#include <map>
#include <optional>

#include "core/save/GeneralGameManager.h"
#include "engine/Random.h"
#include "engine/Table.h"
#include "engine/Time.h"
#include "engine/stage/Stage.h"
#include "games/puzzles/cards/ContadorAnswerConfig.h"
#include "games/puzzles/cards/ContadorRules.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"
#include "support/OlderPlayer.h"
#include "support/driver/Legibility.h"
#include "training/difficulty/Nivel.h"

namespace solvira {
namespace {

class Cards : public GameTest {
protected:
    static constexpr double kThinkingTime = olderPace::kSecondsPerTap;
    /// To compare one symbol of a card with the target in mind.
    static constexpr double kSecondsPerSymbol = 0.5;
    /// The largest distance from the middle of the table at which all of a card is in sight, in world units.
    static constexpr double kWholeCardInSight = 5.4 - 1.3;

    Cards() : GameTest(Jogo::Contador) {}

    void tapSlowly(const QString& name) {
        driver().wait(kThinkingTime);
        tapWhenReady(name);
    }

    /// Starts the stream and counts the cards on the table that look like the target.
    int watch() {
        readDialogue();
        const QVariant target = driver().find("targetCard")->property("naipes");
        const auto& manager = component<ContadorManager>();
        tapSlowly("startButton");
        EXPECT_TRUE(driver().waitUntil([&] { return *manager.stage == ContadorManager::Question; }, 90));
        readDialogue();
        return static_cast<int>(std::ranges::count(world().findAll<ContadorCarta>(), target.value<Naipes>(),
                                                   [](const ContadorCarta* card) { return *card->naipes; }));
    }

    void answer(int value) {
        tapSlowly("answer_" + QString::number(value));
        tapSlowly("confirmButton");
    }

    /// Plays the stream as an older player sees it, and gives the cards that he could tell to be copies of the target,
    /// or nothing when a card went by before he could tell. He looks at one card at a time, and a card can be told
    /// only while the whole of it is on the table: a second to notice it and `kSecondsPerSymbol` for each symbol.
    std::optional<int> countBySight() {
        readDialogue();
        const auto& manager = component<ContadorManager>();
        const QList<int> target = manager.listadeNaipesCerto;
        driver().wait(olderPace::kSecondsToNotice + kSecondsPerSymbol * static_cast<double>(target.size()));
        tapSlowly("startButton");

        struct InSight {
            double from = -1;
            double until = -1;
        };
        std::map<const ContadorCarta*, InSight> seen;
        const Time& time = service<Time>();
        while (*manager.stage == ContadorManager::Stream) {
            for (const ContadorCarta* card : world().findAll<ContadorCarta>()) {
                if (!card->moving || std::abs(*card->worldX) > kWholeCardInSight) continue;
                InSight& span = seen[card];
                if (span.from < 0) span.from = time.now();
                span.until = time.now();
            }
            driver().frame();
        }
        std::vector<std::pair<InSight, bool>> passed;
        for (const auto& [card, span] : seen) passed.emplace_back(span, *card->naipes == target);
        std::ranges::sort(passed, {}, [](const auto& card) { return card.first.from; });

        const double tellingTime = olderPace::kSecondsToNotice + kSecondsPerSymbol * static_cast<double>(target.size());
        int copies = 0;
        double free = 0;
        bool toldAll = true;
        for (const auto& [span, isCopy] : passed) {
            const double told = std::max(free, span.from) + tellingTime;
            busiest = std::max(busiest, (told - span.from) / (span.until - span.from));
            if (told > span.until) {
                toldAll = false;
                free = span.until;
                continue;
            }
            free = told;
            copies += isCopy ? 1 : 0;
        }
        readDialogue();
        return toldAll ? std::optional(copies) : std::nullopt;
    }

    /// Of the cards counted so far, the largest share of its time in sight that the player needed to tell it.
    double busiest = 0;

    /// Chooses a value, and puts a slip right before confirming it.
    void answerSlowly(int value, Slips& slips) {
        if (slips.next()) tapSlowly("answer_" + QString::number(anyBut(value)));
        answer(value);
    }

    int anyBut(int right, int spent = 0) {
        const QList<int>& values = component<ContadorAnswerConfig>().valores;
        return *std::ranges::find_if(values, [&](int value) { return value != right && value != spent; });
    }
};

TEST_F(Cards, AnOlderPlayerTellsEveryCardAndWinsEveryLevelButLosesWhenHeMiscounts) {
    const Time& time = service<Time>();
    Slips slips;
    LevelTimes times;
    driver().loadScene(game.selectorScene());
    tapAndAwaitScene("level_1");
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(*component<ContadorManager>().faseAtual, level);
        const double start = time.now();
        if (level == 2 * kLevelsPerTier + 1) busiest = 0;
        const std::optional<int> counted = countBySight();
        EXPECT_TRUE(counted) << "a card went by too fast to be told";
        answerSlowly(counted.value_or(anyBut(0)), slips);
        const ShownResult result = awaitResult();
        times.add(level, time.now() - start);
        if (HasFailure()) {
            // Measures the rest of the table all the same.
            playLevel(level + 1);
            continue;
        }
        ASSERT_TRUE(result.won);
        EXPECT_EQ(result.stars, 3);
        if (endsTier(level)) tapWhenReady("nextLevelButton");
        tapAndAwaitScene(endsTier(level) ? "nextTierButton" : "nextLevelButton");
    }
    std::cout << times.summary(game.id) << ", busiest card " << busiest << "\n";
    EXPECT_GT(busiest, 0.6) << "the last tier leaves an older player too much time";
    EXPECT_LE(times.longestDay(game.id), olderPace::kSecondsOfADay / 3);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(driver().scene(), "Home");
    EXPECT_EQ(coins(), 0);

    playLevel(37);
    answer(anyBut(watch()));
    EXPECT_FALSE(awaitResult().won);
    EXPECT_EQ(gameRecord().starsAt(35), 3);
}

TEST_F(Cards, AnOlderPlayersHardDayOfCardsFitsInAThirdOfTenMinutes) {
    Slips slips;
    const auto [rounds, seconds] = playHardDay([&] {
        const std::optional<int> counted = countBySight();
        ASSERT_TRUE(counted);
        answerSlowly(*counted, slips);
    });
    EXPECT_EQ(rounds, 3);
    EXPECT_LE(seconds, olderPace::kSecondsOfADay / 3);
}

TEST_F(Cards, OneSecondChanceIsSoldAndClearsTheWrongChoice) {
    setCoins(20);
    playLevel(3);
    int right = watch();
    answer(anyBut(right));
    tapWhenReady("tryAgainPopupYes");
    EXPECT_FALSE(driver().canTap("confirmButton"));
    EXPECT_FALSE(driver().canTap("answer_" + QString::number(anyBut(right))));
    answer(right);
    component<ContadorAnswerConfig>().ContadorConfirmAnswer();
    EXPECT_EQ(awaitResult().stars, 2);
    EXPECT_EQ(eventsNamed("game_complete").size(), 1);
    EXPECT_EQ(coins(), 17);

    playLevel(3);
    right = watch();
    answer(anyBut(right));
    tapWhenReady("tryAgainPopupYes");
    answer(anyBut(right, anyBut(right)));
    EXPECT_FALSE(awaitResult().won);

    playLevel(3);
    answer(anyBut(watch()));
    tapWhenReady("tryAgainPopupNo");
    EXPECT_FALSE(awaitResult().won);
}

TEST_F(Cards, TrainingClimbsWithAWinAndSinksWithRepeatedLosses) {
    startTraining(5);
    answer(watch());
    EXPECT_EQ(trainingLevel(), 6);
    for (const int next : {6, 6, 6, 6, 5}) {
        startTraining(6);
        answer(anyBut(watch()));
        EXPECT_EQ(trainingLevel(), next);
    }
}

/// Where the guide's words stand: the outermost part of its box that does not cover the whole screen.
QRectF guideArea(Driver& driver) {
    QQuickItem& canvas = service<Stage>().canvas();
    QQuickItem* item = driver.find("SayDialogText");
    if (!item) throw DriverError("the guide says nothing");
    while (item->parentItem() && item->parentItem()->height() < canvas.height()) item = item->parentItem();
    return item->mapRectToItem(&canvas, QRectF({}, item->size()));
}

TEST_F(Cards, TheGuidesWordsLeaveTheAnswersInSightOnUsualAndTallScreens) {
    for (const int height : {1920, 2400}) {
        SCOPED_TRACE(height);
        options.windowSize = {1080, height};
        launch();
        playLevel(1);
        readDialogue();
        tapSlowly("startButton");
        const auto& manager = component<ContadorManager>();
        ASSERT_TRUE(driver().waitUntil([&] { return *manager.stage == ContadorManager::Question; }, 90));
        driver().wait(kThinkingTime);

        const QRectF guide = guideArea(driver());
        const QList<int>& values = component<ContadorAnswerConfig>().valores;
        for (const int value : values)
            EXPECT_FALSE(driver().areaOf("answer_" + QString::number(value)).intersects(guide)) << value;
        EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty());
    }
}

TEST_F(Cards, AReplayedTutorialPlaysTheFirstLevel) {
    service<Preferences>().setInt("ReverTutorialJogo", 1);
    playLevel(20);
    answer(watch());
    EXPECT_GT(awaitResult().points, 0);
    EXPECT_EQ(gameRecord().starsAt(19), 0);
}

TEST_F(Cards, TheDrawsAlwaysEndAndTheScoreFollowsItsFormula) {
    Random random(1);
    for (int right = 1; right <= 200; ++right) {
        const Naipes target = drawNaipes(1 + right % 5, random);
        EXPECT_NE(drawNaipesOtherThan(target, random), target);
        const QList<int> answers = drawAnswers(1 + right % 4, 3, random);
        EXPECT_EQ(std::set(answers.begin(), answers.end()).size(), kAnswerButtons);
        EXPECT_GE(std::ranges::min(answers), 1);
    }
    const ContadorLevel row{.CardTiltVariation = 18, .allBlack = true};
    EXPECT_EQ(contadorScore(table<ContadorDificuldade>(), row, 9, true, 4), 140 + 40 + 18 + 30 + 120 + 24);
}

}  // namespace
}  // namespace solvira
