/*
 * Drives the level selector, the rounds, the end screens and the daily challenge through the test
 * driver, then compares what is on screen with the save, the preferences and the logged events.
 * Tests set saves and preferences before they load a scene or start a level, because the scenes
 * are expected to pick them up on entry. The seasonal event is replaced by a fake that answers
 * from a small state object owned by the test. Two tests at the end cover an older tier selector
 * and an older end screen in a scene of their own.
 */
#include <QQuickItem>

#include "core/save/GeneralGameManager.h"
#include "engine/Time.h"
#include "platform/Preferences.h"
#include "support/FacesBot.h"
#include "support/Training.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/daily/TelaFimTreino.h"
#include "training/difficulty/DificuldadeManager.h"
#include "training/level/GameExtras.h"
#include "training/level/ManagerBase.h"
#include "training/level/older/GameOver.h"
#include "training/level/results/GameOverGeneral.h"

namespace solvira {
namespace {

struct EventState {
    bool exists = true;
    bool running = true;
    int pickupsLeft = 1;
};

class FakeEventLoader : public SeasonalEventLoader {
public:
    // Keeps a reference, not a copy: the state must outlive the loader, and a change the test
    // makes later shows in the next answer.
    explicit FakeEventLoader(EventState* state) : state_(*state) {}

    // Ends only after a one-second wait, so the event data is not there at once.
    Routine GetEventData() override { co_await seconds(1); }
    bool hasEvent() const override { return state_.exists; }
    bool eventoEmAndamento() const override { return state_.running; }
    bool hasResourceLeftToday() const override { return state_.pickupsLeft > 0; }
    // Counts down without a check, so a drop that should not have happened shows up as a wrong
    // number, even as -1 when none were left.
    void dropResource() override { --state_.pickupsLeft; }

private:
    EventState& state_;
};

/// The pictures shown inside an item, by source.
QStringList picturesIn(const QQuickItem& item) {
    QStringList pictures;
    for (const QQuickItem* child : item.childItems()) {
        // A hidden child is skipped with everything inside it. A picture is listed before the
        // pictures nested in it, so tests can compare the order too.
        if (!child->isVisible()) continue;
        if (child->inherits("solvira::Picture")) pictures << child->property("source").toString();
        pictures << picturesIn(*child);
    }
    return pictures;
}

class LevelFlowTest : public FacesBot {
protected:
    static Preferences& preferences() { return service<Preferences>(); }
    int levelShown() { return component<ManagerBase>().faseAtual; }
};

TEST_F(LevelFlowTest, TheSelectorOpensOnlyLevelsThatWereReached) {
    driver().loadScene("Seleciona_JogosLivres");
    tapWhenReady("game_Gatinhos");
    awaitScene("DescricaoGatinhos");

    driver().loadScene("Seleciona_Rostos");
    driver().wait(1);
    EXPECT_TRUE(driver().canTap("level_1"));
    EXPECT_FALSE(driver().canTap("level_2"));

    // Progress is written after the first look, so the selector has to be loaded again to show it.
    // A highest level of 13 opens level 13 itself but not 14.
    playerSave().rostos.SetHighestLevel(13);
    // The index counts from zero: 4 is the level shown as "Fase 5", and the 2 becomes two full
    // stars out of three.
    playerSave().rostos.SetData(4, 1, 1, 1, 2, "");
    driver().loadScene("Seleciona_Rostos");
    driver().wait(1);
    EXPECT_TRUE(driver().canTap("level_13"));
    EXPECT_FALSE(driver().canTap("level_14"));
    // What each level shows matches what its name says: stars where it is open, a lock where it is not.
    EXPECT_EQ(picturesIn(*driver().find("level_14")), QStringList{"ui/art/lock"});
    driver().tap(driver().areaOf("level_14").center());
    driver().wait(1);
    EXPECT_EQ(driver().scene(), "Seleciona_Rostos");
    driver().tap("tier_0");
    EXPECT_TRUE(driver().showsText("Fase 5, estrelas: 2 de 3"));
    EXPECT_EQ(picturesIn(*driver().find("level_5")),
              QStringList({"ui/art/star-full", "ui/art/star-full", "ui/art/star-empty"}));
    tapAndAwaitScene("level_12");
    EXPECT_EQ(levelShown(), 12);
    EXPECT_EQ(eventsNamed("game_start").back()["previous_screen"], "Seleciona_Rostos");
}

TEST_F(LevelFlowTest, ARecordShowsItsBadgeFirstAndReplayKeepsTheLevel) {
    playLevel(2);
    playRound(AnswerMatch::Full);
    ASSERT_TRUE(driver().waitUntil([&] { return driver().find("newRecordBadge"); }));
    // The two waits bracket the moment the badge leaves: after 1.8 seconds the next button is
    // still out of reach, and after 2.2 seconds in all the badge is gone.
    driver().wait(1.8);
    EXPECT_FALSE(driver().canTap("nextLevelButton"));
    driver().wait(0.4);
    EXPECT_FALSE(driver().find("newRecordBadge"));
    EXPECT_TRUE(driver().showsText("Próxima fase: 3"));

    // The win has just offered level 3, so a restart that followed the offer instead of the level
    // played would show 3 here.
    tapAndAwaitScene("restartButton");
    EXPECT_EQ(levelShown(), 2);
}

TEST_F(LevelFlowTest, TheLastLevelOfATierLeadsToItsTrophy) {
    winLevel(36);
    EXPECT_TRUE(driver().showsText("Infinito"));
    EXPECT_TRUE(component<GameOverGeneral>().modoInfinito);
    tapWhenReady("nextLevelButton");
    driver().wait(2);
    EXPECT_TRUE(driver().showsText("Difícil"));
    driver().key(Qt::Key_Escape);
    awaitScene("Seleciona_Rostos");
}

TEST_F(LevelFlowTest, AQuitIsReportedOnlyWithoutAResult) {
    // The age is stored before any play because the quit event must carry it.
    playerSave().perfil.SetAge(70);
    winLevel(2);
    tapAndAwaitScene("nextLevelButton");
    tapWhenReady("pauseButton");
    tapAndAwaitScene("levelsButton");
    // Leaving from the pause menu must put the scale back to 1, as a scale left at 0 would freeze
    // the next scene.
    EXPECT_EQ(service<Time>().scale(), 1);

    // Level 2 was finished and level 3 abandoned, so one event of each kind is due; a second quit
    // would mean the finished level was reported too.
    ASSERT_EQ(eventsNamed("game_complete").size(), 1);
    const std::vector<Json> quits = eventsNamed("game_quit");
    ASSERT_EQ(quits.size(), 1);
    // The keys are looked up exactly as written, and the space at the end of the age key is part
    // of it.
    const std::map<std::string, std::string> expected{{"game_name", "Rostos"},        {"difficulty", "3"},
                                                      {"training", "False"},          {"previous_screen", "Rostos_2"},
                                                      {"current_screen", "Rostos_3"}, {"estimated_age ", "70"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(quits.front().at(key), value) << key;
}

TEST_F(LevelFlowTest, TimeStandsStillDuringTheHelp) {
    playLevel(2);
    lookAtFace();
    tapWhenReady("helpButton");
    driver().wait(0.5);
    EXPECT_EQ(service<Time>().scale(), 0);
    tapWhenReady("closeHelpButton");
    EXPECT_EQ(service<Time>().scale(), 1);
}

TEST_F(LevelFlowTest, AChallengeRunsItsRoundsAndEndsWithAReward) {
    // A run of 4 is planted to show that the rounds of a challenge leave it alone and that the end
    // of the challenge sets it to 0.
    preferences().setInt(DificuldadeManager::kVeryFastRunKey, 4);
    startTraining(34, 3);
    const DaySlot& slot = *DesafioDiarioManager::instance()->slotOf("Rostos");
    // A round is played before each check of the slot, so the round that ends the challenge skips
    // the body and its next button. The first win lifts the training level from 34 to 35, and
    // later wins in the same challenge must keep it at 35.
    for (playRound(AnswerMatch::Full); slot.active(); playRound(AnswerMatch::Full)) {
        EXPECT_EQ(trainingLevel(), 35);
        EXPECT_EQ(preferences().getInt(DificuldadeManager::kVeryFastRunKey), 4);
        tapAndAwaitScene("nextRoundButton");
    }
    driver().wait(10);

    const TelaFimTreino& reward = component<TelaFimTreino>();
    EXPECT_TRUE(reward.shown);
    EXPECT_EQ(reward.textoPontos, DesafioDiarioManager::trainingScoreOf("Rostos"));
    // Each round done leaves one score in the slot.
    EXPECT_EQ(std::ssize(slot.dataSlots.pontuacaoSlot), slot.timesDone);
    EXPECT_GT(preferences().getInt("NextReward"), 0);
    EXPECT_EQ(preferences().getInt(DificuldadeManager::kVeryFastRunKey), 0);
}

TEST_F(LevelFlowTest, AReplayedTutorialPlaysLevelOneAndLeavesTheTrainingLevelAlone) {
    // This flag makes the training start at level 1 although the stored level is 20. It serves
    // once: the end of the test expects it back at 0.
    preferences().setInt("ReverTutorialJogo", 1);
    preferences().setText("previous_screen", "DescricaoRostos");
    startTraining(20);
    EXPECT_EQ(levelShown(), 1);
    playRound(AnswerMatch::Full);
    tapWhenReady("nextRoundButton");
    awaitScene("DescricaoRostos");
    EXPECT_EQ(trainingLevel(), 20);
    EXPECT_EQ(gameRecord().highestTraining, 20);
    EXPECT_EQ(preferences().getInt("ReverTutorialJogo"), 0);
}

TEST_F(LevelFlowTest, AWinDropsAResourceOnlyDuringAnEventWithTheZenHubOpen) {
    EventState event;
    // Clears the extras first, so that the fake loader is the only one set.
    service<GameExtras>() = {};
    service<GameExtras>().addEventLoader = [&](Component& manager) {
        return manager.addComponent<FakeEventLoader>(&event);
    };
    struct Case {
        EventState state;
        bool hubUnlocked;
        int pickupsAfter;
    };
    // Only the first case has everything a drop needs, and 2 becomes 1. The others each lack one
    // thing: pickups left, the open hub, a running event, an event at all.
    for (const Case& tried :
         {Case{{true, true, 2}, true, 1}, Case{{true, true, 0}, true, 0}, Case{{true, true, 2}, false, 2},
          Case{{true, false, 2}, true, 2}, Case{{false, true, 2}, true, 2}}) {
        // The values are assigned into the same object because the loader refers to it.
        event = tried.state;
        playerSave().areas.areaZen.hubUnlocked = tried.hubUnlocked;
        winLevel(2);
        EXPECT_EQ(event.pickupsLeft, tried.pickupsAfter);
    }
}

TEST_F(LevelFlowTest, TheOlderTierButtonsOpenWithTheLevelsPassed) {
    showTestScene("training/level/OlderRoundScene.qml");
    driver().wait(1);
    EXPECT_TRUE(driver().canTap("tier_1"));
    EXPECT_FALSE(driver().canTap("tier_2"));
}

TEST_F(LevelFlowTest, TheOlderEndScreenCountsRoundsInDotsAndGoesOn) {
    enterTraining("Gatinhos");
    showTestScene("training/level/OlderRoundScene.qml");
    // The game is counted as ended before the round completes, so the end screen already finds one
    // round done.
    DesafioDiarioManager::instance()->endAGame("Gatinhos");
    ManagerBase::RoundComplete();
    driver().wait(2);

    const GameOver& screen = component<GameOver>();
    // The empty dots stand for the whole target, not for what remains; the full ones are counted
    // apart.
    EXPECT_EQ(screen.desafioProgressoVazio, DesafioDiarioManager::instance()->slotOf("Gatinhos")->progressTarget);
    EXPECT_EQ(screen.desafioProgressoCheio, 1);
    tapAndAwaitScene("olderContinueButton");
}

}  // namespace
}  // namespace solvira
