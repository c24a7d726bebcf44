/*
 * Plays whole laps in the real scenes and checks what they leave behind: stars, points, coins,
 * events, training level and saved record. A test typically opens a level, lets RaceBot type or
 * miss words, then reads the outcome with awaitResult. Tests that need a particular mistake stop
 * at the first word with firstWordOf, make the mistake, and hand the rest to finishLap. The lap
 * clock is shared static state, which some tests overwrite to run out of time. The last tests
 * measure the level list, where no lap runs.
 */
#include <QFont>
#include <QQuickItem>
#include <iostream>

#include "core/save/GeneralGameManager.h"
#include "core/share/ShareButton.h"
#include "engine/Time.h"
#include "games/puzzles/race/RaceBot.h"
#include "platform/Preferences.h"
#include "support/driver/Legibility.h"
#include "training/reports/HabilidadeTrabalhada.h"

namespace solvira {
namespace {

// As the `missed` argument of runLap it leaves no word typed. It is also the progress count at
// which a lap has no more words to come.
constexpr int kEveryWord = 5;

class RaceTest : public RaceBot {
protected:
    void SetUp() override {
        RaceBot::SetUp();
        // RaceLevelsTest derives from RaceBot directly, so it does not get this setting.
        preferences().setInt("corrida_primeiravez", 0);
    }
    static Preferences& preferences() { return service<Preferences>(); }
    // The seconds left in the lap. The value counts down, so `before - clock()` is the time that
    // has passed on it.
    static double clock() { return *TempoRelogio::tempoAtual; }

    /// Opens a level and waits for its first word, at the normal time scale.
    QString firstWordOf(int level) {
        playLevel(level);
        awaitLap();
        awaitWord();
        // Set only once the word shows, so the waits before it run at the scale already in force.
        service<Time>().setScale(1);
        return race().nextWord;
    }
};

// Runs once for each language given at the instantiation below.
class RaceLevelsTest : public RaceBot, public testing::WithParamInterface<Language> {};

TEST_P(RaceLevelsTest, AnOlderPlayerWinsEveryLevelAndTheLastTierAsksAllOfHisPace) {
    service<Phrases>().setLanguage(GetParam());
    const CorridaLevelDescriptor design =
        CorridaLevelDescriptor::load(GetParam() == Language::English ? "race/words-en.json" : "race/words-pt.json");
    const Time& time = service<Time>();
    // One Slips serves all the levels, so the rhythm of wrong letters carries on from lap to lap
    // and does not start afresh.
    Slips slips;
    LevelTimes times;
    double busiest = 0;  // of the last tier's words, the largest share of the time between obstacles that one needed
    playLevel(1);
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        // Only level 1 is opened directly; after a win the result screen's buttons must lead to
        // the next level, and this checks that they did.
        ASSERT_EQ(race().faseAtual, level);
        const double start = time.now();
        runLapSlowly(slips);
        // He buys no time.
        if (race().tempoExtra->shown) tapWhenReady("extraTimePopupNo");
        // The race still holds its last word here. Finding it in the bank of its own length shows
        // that the lap used the chosen language's words.
        const QString lastWord = race().nextWord->toLower();
        EXPECT_THAT(design.bank(static_cast<int>(lastWord.size())), testing::Contains(lastWord));
        const ShownResult result = awaitResult();
        times.add(level, time.now() - start);
        // A word that took 6 s where obstacles come every 8 s gives 0.75. The design counts levels
        // from zero, hence `level - 1`.
        if (tierOfLevel(level) == Nivel::dificil)
            busiest = std::max(busiest, slowestWord / design.GetObstacleDelay(level - 1));
        EXPECT_TRUE(result.won);
        if (!result.won) {
            // Measures the rest of the table all the same.
            playLevel(level + 1);
            continue;
        }
        EXPECT_GE(result.stars, 1);
        EXPECT_GT(result.points, 0);
        EXPECT_EQ(*ShareButton::fase, QString::number(level));

        // At the end of a tier the first tap only brings up the tier's own button, and it is that
        // button which changes the scene.
        if (endsTier(level)) tapWhenReady("nextLevelButton");
        tapAndAwaitScene(endsTier(level) ? "nextTierButton" : "nextLevelButton");
    }
    EXPECT_LE(times.longestDay(game.id), olderPace::kSecondsOfADay / 3);
    EXPECT_GT(busiest, 0.6) << "the last tier leaves an older player too much time";
    // Printed before the assertion below, so a run with failures still gives its figures.
    std::cout << times.summary(game.id) << ", busiest word " << busiest << "\n";

    // The totals that follow hold only if every level was won: two coins for each, and each
    // counted once in the skill's data.
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(coins(), 2 * kLastLevel);
    EXPECT_EQ(HabilidadeTrabalhada({"Corrida", {}, {}}).loadData(playerSave())[0], kLastLevel);

    // Past the last level the race is endless.
    EXPECT_TRUE(driver().showsText(phrase("Jogos/GameOver/Infinito")));
    // The loop's last tap has already opened the endless race, so no playLevel is needed.
    runLapSlowly(slips);
    ASSERT_TRUE(awaitResult().won);
    // An endless win moves its own counter, while the saved level stays at the last one.
    EXPECT_EQ(service<Preferences>().getInt("FaseCorridaInfinito"), 1);
    EXPECT_EQ(service<Preferences>().getInt(game.levelKey()), kLastLevel);
    tapAndAwaitScene("nextLevelButton");
    EXPECT_EQ(race().GetLevel(), kLastLevel);
}

TEST_F(RaceTest, AnOlderPlayersHardDayOfLapsFitsInAThirdOfTenMinutes) {
    Slips slips;
    // The lambda plays one round, and playHardDay gives back how many rounds it played and the
    // seconds they took.
    const auto [rounds, seconds] = playHardDay([&] { runLapSlowly(slips); });
    EXPECT_EQ(rounds, 2);
    EXPECT_LE(seconds, olderPace::kSecondsOfADay / 3);
}

// The generator names each run by its language. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(, RaceLevelsTest, testing::Values(Language::Portuguese, Language::English),
                         [](const auto& test) { return languageName(test.param).toStdString(); });

TEST_F(RaceTest, APlayerWhoTypesNothingLoses) {
    for (const int level : {1, 12, 24, 36}) {
        SCOPED_TRACE(level);
        playLevel(level);
        runLap(kEveryWord);
        EXPECT_FALSE(awaitResult().won);
        // Stars are stored from index zero, so level 12 is at 11.
        EXPECT_EQ(gameRecord().starsAt(level - 1), 0);
    }
    EXPECT_EQ(coins(), 0);
    // Playing level 36 directly must not count as having reached it.
    EXPECT_EQ(gameRecord().highestLevel, 1);
    EXPECT_EQ(eventsNamed("game_fail").size(), 4U);
    EXPECT_TRUE(eventsNamed("game_complete").empty());
}

TEST_F(RaceTest, AFinishLineAfterALostLapWinsNothing) {
    playLevel(2);
    awaitLap();
    // Types every word, so only the clock can lose this lap. The keys are active only while a word
    // can be typed, and the frame in each turn lets the race move on to the next one.
    while (race().contadorProgresso < kEveryWord) {
        if (keyboard().keysActive) typeText(race().nextWord);
        driver().frame();
    }
    *TempoRelogio::tempoAtual = 0.1;
    // With 0.1 s left, the wait lets the clock run out before the finish is reported by hand. The
    // late call must not turn the loss into a win or open level 3.
    driver().wait(3);
    race().lapFinish(true);
    EXPECT_FALSE(awaitResult().won);
    EXPECT_EQ(gameRecord().highestLevel, 1);
}

TEST_F(RaceTest, AWrongLetterIsCutOffAndCostsAStar) {
    const QString word = firstWordOf(8);
    // Picks a letter that differs from the word's second one, so the word needs at least two
    // letters. For "casa" it types "cx" and only "c" may remain.
    typeText(word.left(1) + (word[1] == u'x' ? "z" : "x"));
    EXPECT_EQ(*keyboard().inputString, word.left(1));
    EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty());
    finishLap();
    // One star of three is lost, although the rest of the lap is flawless.
    EXPECT_EQ(awaitResult().stars, 2);
}

TEST_F(RaceTest, AMissedWordCostsFiveSecondsAndATypedOneSprints) {
    firstWordOf(2);
    // While the clock runs at normal speed this sum stays constant: as `now` gains a second the
    // clock loses one. Only a penalty changes it, so the time spent waiting for the miss does not
    // matter. With 100 + 40 = 140 at the start, eight seconds and a miss give 108 + 27 = 135.
    const double startedAt = service<Time>().now() + clock();
    EXPECT_FALSE(driver().showsText("−5 s"));
    missWord();
    EXPECT_NEAR(service<Time>().now() + clock(), startedAt - 5, 0.1);
    EXPECT_TRUE(driver().showsText("−5 s")) << "the runner says what the miss cost";
    EXPECT_TRUE(driver().waitUntil([&] { return race().currentSpeed < 0.25; }, 1));

    // No word shows now, so neither keyboard types.
    driver().tap(driver().areaOf("keyA").center());
    driver().type("a");
    EXPECT_EQ(*keyboard().inputString, "");

    awaitWord();
    driver().type(race().nextWord);
    driver().wait(1);
    // Read a second after the word, while the sprint still lasts.
    EXPECT_EQ(race().currentSpeed, highSpeed);
    finishLap();
    EXPECT_EQ(awaitResult().stars, 2);
}

TEST_F(RaceTest, RetypingALetterScoresOnce) {
    // Plays level 11 from its start each time, so the two scores differ only by the retyped
    // letter.
    const auto scoreWith = [&](int retypes) {
        const QString word = firstWordOf(11);
        for (int time = 0; time < retypes; ++time) {
            driver().type(word.left(1));
            driver().tap("backspaceKey");
        }
        finishLap();
        return awaitResult().points;
    };
    const int plain = scoreWith(0);
    // The slack of 2 covers the clock time that the retyping uses up; it is not room for points
    // from the extra letters.
    EXPECT_NEAR(scoreWith(6), plain, 2);
}

TEST_F(RaceTest, AWinThatOpensNoLevelStillMarksTheRecordForSaving) {
    // With level 20 already reached, winning level 3 cannot raise this number, so the record must
    // be marked for what else the win changes.
    gameRecord().highestLevel = 20;
    playLevel(3);
    runLap();
    EXPECT_TRUE(gameRecord().dirty);
}

TEST_F(RaceTest, ShiftLastsOneLetterAndADoublePressLocksIt) {
    firstWordOf(30);
    QStringList inputs;
    // Keeps just the newest letter of each input, whatever was in the field before it.
    QObject::connect(&keyboard(), &VirtualKeyboard::typed, [&](const QString& input) { inputs << input.right(1); });
    for (const char* key : {"shiftKey", "keyK", "keyK"}) driver().tap(key);
    // The pauses keep the groups of taps apart, so a shift press in one is not paired with a press
    // in another.
    driver().wait(1);
    for (const char* key : {"shiftKey", "shiftKey", "keyK", "keyK"}) driver().tap(key);
    driver().wait(1);
    for (const char* key : {"shiftKey", "keyK"}) driver().tap(key);
    driver().type("K");
    driver().tap("pauseButton");
    driver().type("k");
    // In order: shift gives K and then k; a double shift gives K and K; one more press unlocks,
    // giving k; the physical keyboard adds K. The k typed after the pause button must not arrive.
    EXPECT_EQ(inputs.join(""), "KkKKkK");
}

TEST_F(RaceTest, ExtraTimeIsOfferedOnceAndHoldsTheLap) {
    // Each run starts again with ten coins and misses every word until the offer shows. The eight
    // seconds that follow must not end the lap, since the offer holds it.
    const auto runOutOfTime = [&] {
        setCoins(10);
        playLevel(2);
        runLap(kEveryWord);
        ASSERT_TRUE(race().tempoExtra->shown);
        driver().wait(8);
        ASSERT_FALSE(race().ended);
    };
    runOutOfTime();
    driver().tap("extraTimePopupNo");
    EXPECT_FALSE(awaitResult().won);
    EXPECT_EQ(coins(), 10);

    runOutOfTime();
    driver().tap("extraTimePopupYes");
    // The bought time sets the clock to ten seconds, read at once before it runs on.
    EXPECT_NEAR(clock(), 10, 0.1);
    finishLap();
    const ShownResult result = awaitResult();
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.stars, 1);
    // Three coins pay for the time and the win brings two: 10 − 3 + 2 = 9.
    EXPECT_EQ(coins(), 10 - 3 + 2);

    runOutOfTime();
    driver().tap("extraTimePopupYes");
    *TempoRelogio::tempoAtual = 0;
    // Seven coins are left, enough for a second purchase, yet the lap ends without another offer.
    EXPECT_FALSE(awaitResult().won);
}

TEST_F(RaceTest, SlowMotionHalvesTheClockTwice) {
    setCoins(10);
    firstWordOf(12);
    // The effects multiply: the first purchase leaves the clock at half speed and the second at a
    // quarter, so one second of waiting takes 0.5 and then 0.25 from it.
    for (const double rate : {0.5, 0.25}) {
        tapWhenReady("slowMotionButton");
        tapWhenReady("slowMotionPopupYes");
        const double before = clock();
        driver().wait(1);
        EXPECT_NEAR(before - clock(), rate, 0.03);
    }
    EXPECT_FALSE(driver().canTap("slowMotionButton"));
    // Read before the lap is won, so no reward is in it: two purchases at 3 coins leave 10 − 6 =
    // 4.
    EXPECT_EQ(coins(), 4);
    finishLap();
    // Each use of slow motion costs a star, so a flawless finish still gives one of three.
    EXPECT_EQ(awaitResult().stars, 1);
}

TEST_F(RaceTest, TrainingClimbsWithFlawlessPlayAndSinksWithout) {
    for (const int stored : {5, 18, 30}) {
        SCOPED_TRACE(stored);
        // The second argument is the number of laps in the challenge: the first ends in a
        // next-round button, the second in the final screen.
        startTraining(stored, 2);
        runLap();
        EXPECT_GT(trainingLevel(), stored);

        const int reached = trainingLevel();
        tapAndAwaitScene("nextRoundButton");
        // The second lap must already be played at the new level, not at the stored one.
        EXPECT_EQ(race().GetLevel(), reached);
        EXPECT_FALSE(driver().canTap("slowMotionButton"));
        runLap(kEveryWord);
        EXPECT_LT(trainingLevel(), reached);
        EXPECT_TRUE(driver().waitUntil([&] { return driver().canTap("continuarButton"); }));
    }
    EXPECT_TRUE(preferences().has("TreinoPontuacao1"));

    startTraining(1, 2);
    runLap(kEveryWord);
    // Level 1 is the floor, so a lost lap leaves it there.
    EXPECT_EQ(trainingLevel(), 1);
    // Lost training laps are not reported as failed levels.
    EXPECT_TRUE(eventsNamed("game_fail").empty());
}

TEST_F(RaceTest, ATrainingLapThatTheClockEndsIsNotCalledAWin) {
    startTraining(5, 1);
    // With a single lap, the challenge's end screen follows this loss directly.
    runLap(kEveryWord);
    ASSERT_TRUE(driver().waitUntil([&] { return driver().canTap("continuarButton"); }));
    EXPECT_EQ(driver().find("challengeEndTitle")->property("text"), phrase("Treino/DesafioTerminado"));
    EXPECT_TRUE(driver().showsText(phrase("Treino/UltimaPerdida")));
    EXPECT_FALSE(driver().showsText(phrase("Treino/NovoRecorde")));

    startTraining(5, 1);
    runLap();
    ASSERT_TRUE(driver().waitUntil([&] { return driver().canTap("continuarButton"); }));
    EXPECT_EQ(driver().find("challengeEndTitle")->property("text"), phrase("Treino/DesafioConcluido"));
}

TEST_F(RaceTest, ASkippedTutorialLeavesNothingOfItsPracticeLetter) {
    preferences().setInt("ReverTutorialJogo", 1);
    playLevel(20);
    // The replay setting overrides the level asked for: level 20 was requested, but the race runs
    // the first one, which GetLevel counts as 0.
    EXPECT_EQ(race().GetLevel(), 0);
    readDialogue();
    ASSERT_TRUE(keyboard().keysActive);
    driver().tap("SkipDialogButton");
    // Skipping in the middle of the practice must switch the keys off again, or a letter could be
    // typed before the lap's first word.
    EXPECT_FALSE(keyboard().keysActive);
    runLap();
    // Full stars show that nothing from the practice counted as a mistake in the lap.
    EXPECT_EQ(awaitResult().stars, 3);
}

TEST_F(RaceTest, LeavingMidLapReportsQuitAndFail) {
    firstWordOf(5);
    driver().loadScene("Seleciona_Corrida");
    const std::vector<Json> quits = eventsNamed("game_quit");
    ASSERT_EQ(quits.size(), 1U);
    // The screen name counts from zero, so level 5 reports as 4.
    EXPECT_EQ(quits[0]["current_screen"], "Corrida_4");
    EXPECT_EQ(eventsNamed("game_fail").size(), 1U);
}

/// The icons shown inside an item, by name.
/// The glyph of an emblem that shows an icon; empty for any other item.
QString iconOf(const QQuickItem& item) {
    // An emblem with a picture is left out: its glyph is not what it shows.
    if (!item.inherits("solvira::EmblemView") || !item.property("picture").toString().isEmpty()) return {};
    return item.property("glyph").toString();
}

QStringList iconsIn(const QQuickItem& item) {
    QStringList icons;
    for (const QQuickItem* child : item.childItems()) {
        // An invisible child is skipped along with everything inside it. The item itself is not
        // checked, only what it contains.
        if (!child->isVisible()) continue;
        if (const QString icon = iconOf(*child); !icon.isEmpty()) icons << icon;
        icons << iconsIn(*child);
    }
    return icons;
}

/// Where the words of a level button are drawn, in the button's own frame: the box of their one line.
QRectF wordsIn(QQuickItem& button) {
    std::vector<QQuickItem*> items{&button};
    // Goes through the tree level by level. The list grows during the loop, so it is walked by
    // index: push_back may move the storage and would invalidate iterators.
    for (std::size_t next = 0; next < items.size(); ++next) {
        QQuickItem* item = items[next];
        for (QQuickItem* child : item->childItems()) items.push_back(child);
        if (!item->isVisible() || !item->inherits("QQuickText")) continue;
        const auto number = [item](const char* name) { return item->property(name).toDouble(); };
        const double left = number("leftPadding"), top = number("topPadding");
        // A text item can be larger than its text. This is the space inside its paddings, and the
        // words fill only contentWidth by contentHeight of it.
        const QSizeF room(item->width() - left - number("rightPadding"),
                          item->height() - top - number("bottomPadding"));
        const QSizeF words(number("contentWidth"), number("contentHeight"));
        // The share of the spare room that lies before the words, as the text's alignment sets it.
        const auto before = [item](const char* name, int start, int middle) {
            // Gives 0 for the start, 0.5 for the middle and 1 for the end. Words 80 wide, centred
            // in a room of 200, begin 0.5 × 120 = 60 after the left padding.
            const int alignment = item->property(name).toInt();
            return alignment & start ? 0.0 : alignment & middle ? 0.5 : 1.0;
        };
        const QPointF at(
            left + before("horizontalAlignment", Qt::AlignLeft, Qt::AlignHCenter) * (room.width() - words.width()),
            top + before("verticalAlignment", Qt::AlignTop, Qt::AlignVCenter) * (room.height() - words.height()));
        return {item->mapToItem(&button, at), words};
    }
    return {};
}

/// Where the lock of a level button is drawn, in the button's own frame; empty without one.
QRectF lockIn(QQuickItem& button) {
    std::vector<QQuickItem*> items{&button};
    for (std::size_t next = 0; next < items.size(); ++next) {
        QQuickItem* item = items[next];
        if (!item->isVisible()) continue;
        for (QQuickItem* child : item->childItems()) items.push_back(child);
        // The emblem's own box is mapped, so the result can be compared directly with that of
        // wordsIn.
        if (iconOf(*item) == "lock") return item->mapRectToItem(&button, item->boundingRect());
    }
    return {};
}

TEST_F(RaceTest, TheOlderListCentresEachLevelsWordsAndLockInItsButton) {
    // Makes level 2 open and levels 3 and 36 locked, so both layouts are measured.
    gameRecord().highestLevel = 2;
    preferences().setInt("infiniteMode", 1);
    for (const Language language : {Language::Portuguese, Language::English}) {
        service<Phrases>().setLanguage(language);
        // The scene is loaded again after each change of language, so its labels are built from
        // the new phrases.
        driver().loadScene("Corrida_Fases");
        driver().wait(1);
        for (const QString name : {"level_02", "level_03", "level_36", "level_Infinito"}) {
            SCOPED_TRACE(name.toStdString());
            QQuickItem* button = driver().find(name);
            ASSERT_TRUE(button);
            const QRectF words = wordsIn(*button);
            const QRectF lock = lockIn(*button);
            ASSERT_FALSE(words.isEmpty());
            // A button must show a lock exactly when it is disabled.
            EXPECT_EQ(lock.isEmpty(), button->isEnabled());
            // The pair stands in the middle, between the paddings above the lip; the lock 20 pixels before the words.
            const double left = lock.isEmpty() ? words.left() : lock.left();
            // If the lock begins at 100 and the words end at 300, their middle is 200, which suits
            // a button 400 wide.
            EXPECT_NEAR((left + words.right()) / 2, button->width() / 2, 1);
            const double middle = (button->property("topPadding").toDouble() + button->height() -
                                   button->property("bottomPadding").toDouble()) /
                                  2;
            // A locked level lies flat: its face and words sink by the depth of a press.
            EXPECT_NEAR(words.center().y(), middle + (button->isEnabled() ? 0 : 9), 1);
            if (lock.isEmpty()) continue;
            EXPECT_NEAR(lock.right() + 20, words.left(), 1);
            EXPECT_NEAR(lock.center().y(), words.center().y(), 1);
        }
    }
}

TEST_F(RaceTest, TheOlderListOpensOnlyReachedLevels) {
    gameRecord().highestLevel = 2;
    driver().loadScene("Corrida_Fases");
    driver().wait(1);
    EXPECT_FALSE(driver().canTap("level_03"));
    // A locked level shows its lock, and a tap on it leads nowhere.
    QQuickItem* locked = driver().find("level_03");
    ASSERT_TRUE(locked);
    EXPECT_EQ(iconsIn(*locked), QStringList{"lock"});
    EXPECT_EQ(iconsIn(*driver().find("level_02")), QStringList{});
    // Taps the spot itself, since canTap has just said that the button takes no tap by name.
    driver().tap(driver().areaOf("level_03").center());
    driver().wait(1);
    EXPECT_EQ(driver().scene(), "Corrida_Fases");
    tapAndAwaitScene("level_02");
    driver().frame();
    EXPECT_EQ(race().faseAtual, 2);
}

}  // namespace
}  // namespace solvira
