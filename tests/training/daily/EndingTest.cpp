/*
 * Follows the end of a training from the result screen to the payment of its reward. The helper
 * plays the remaining rounds, stores the reward as pending and opens the screen. Each test then
 * leaves by another way: the gift, the close button, a restart, a loss of focus or a replay.
 * Whichever way collects, the pending amount must reach the balance exactly once and then be
 * cleared.
 */
#include "DailyTest.h"
#include "core/menu/FirstRun.h"
#include "engine/stage/Scenes.h"
#include "support/driver/Legibility.h"
#include "training/daily/TelaFimTreino.h"
#include "training/daily/TelaProgressoTreino.h"
#include "training/daily/ending/ReceberMoedas.h"

namespace solvira {
namespace {

using testing::IsEmpty;

constexpr int kReward = 15;

class Ending : public DailyTest {
protected:
    /// Plays the game's remaining rounds at 640 points each, and opens the end screen as a game does.
    void finish(const QString& game, double oldRecord = 0) {
        showTestScene("training/daily/Ending.qml");
        // The condition is tested first, so rounds already played count and a finished game gets
        // no extra one.
        while (!manager().TreinoCompletoPeloNome(game)) {
            manager().endAGame(game);
            manager().GuardaPtsTreinoRound(game, 640, 1);
        }
        // The pending reward lives in the preferences, so it outlasts the screen and can still be
        // collected after a restart. Collecting sets it back to 0.
        preferences().setInt("NextReward", kReward);
        component<TelaFimTreino>().mostrarInfos("Memória", manager().CalculaPtsTreino(game), kReward, oldRecord, true,
                                                640);
        driver().wait(0.5);
    }
    static void expectCollectedOnce() {
        EXPECT_EQ(playerSave().carteira.saldo, kReward);
        EXPECT_EQ(record().totalConcluido, 1);
        // Equal rounds average to 640 whatever their weights. A second collection would show as a
        // balance of 30 or as another entry here.
        EXPECT_EQ(playerSave().dadosTreino.diasAtrasMem, std::vector{640.F});
        EXPECT_EQ(preferences().getInt("NextReward"), 0);
    }
};

TEST_F(Ending, TheGiftPaysOnceAndLeadsHome) {
    enterTraining("Imas");
    finish("Imas", 640);
    EXPECT_TRUE(driver().showsText("Novo recorde!")) << "equalling the record counts";
    driver().tap("continuarButton");
    tapWhenReady("giftButton");
    driver().tap("giftButton");
    // Closing while the gift is already paying is a second way to collect, and it must add
    // nothing.
    component<TelaFimTreino>().ClicouFechar();
    // The number of coins shown is separate from the amount paid, which the text gives as 15.
    EXPECT_EQ(*component<ReceberMoedas>().coinCount, 12);
    EXPECT_TRUE(driver().showsText("+15"));
    awaitScene("Home");
    expectCollectedOnce();
}

TEST_F(Ending, ClosingCollectsWithoutTheGift) {
    enterTraining("Imas");
    finish("Imas", 900);
    EXPECT_TRUE(driver().showsText("Seu recorde: 900"));
    driver().tap("closeTrainingButton");
    awaitScene("Home");
    expectCollectedOnce();
}

TEST_F(Ending, QuittingCollects) {
    enterTraining("Imas");
    finish("Imas");
    // No button was tapped, so the reward must be collected by the restart itself.
    driver().restart("Home");
    expectCollectedOnce();
}

TEST_F(Ending, LosingFocusCollectsAndSavesAndTheGiftStillOpens) {
    enterTraining("Imas");
    finish("Imas");
    world().setFocus(false);
    expectCollectedOnce();
    EXPECT_FALSE(playerSave().carteira.dirty);

    world().setFocus(true);
    EXPECT_FALSE(driver().canTap("replayChallengeButton")) << "a replay would be paid a second time";
    driver().tap("continuarButton");
    // The gift still opens after the focus loss has paid, but now it changes nothing.
    tapWhenReady("giftButton");
    awaitScene("Home");
    expectCollectedOnce();
}

TEST_F(Ending, AReplayPaysNothingAndStartsOver) {
    enterTraining("Imas");
    finish("Imas");
    // The replay loads the scene named after the game, so that name must be registered before the
    // tap.
    scenes().add("Imas", "Core/AppScene.qml");
    driver().tap("replayChallengeButton");
    // Losing focus normally collects. Here the replay has already given the reward up, so the
    // balance must stay at 0.
    world().setFocus(false);
    awaitScene("Imas");
    EXPECT_EQ(playerSave().carteira.saldo, 0);
    EXPECT_TRUE(manager().CheckTraining("Imas"));
    EXPECT_EQ(manager().GetTimesDone("Imas"), 0);
}

TEST_F(Ending, TheLastChallengeShowsTheDayAndThenTheWeek) {
    record().treinoSalvo = {{"03/27", "1,3,"}};
    // Today becomes 4 March. With the saved 1st and 3rd that makes three days in the week but a
    // streak of two, because the 2nd is missing.
    passDays(3);
    enterTraining("Imas");
    finishOtherChallenges();
    finish("Imas");
    EXPECT_THAT(legibilityProblems(driver()), IsEmpty());
    driver().tap("continuarButton");
    tapWhenReady("giftButton");
    ASSERT_TRUE(driver().waitUntil([&] { return driver().canTap("trainingCompleteButton"); }));
    EXPECT_TRUE(driver().showsText("640"));
    EXPECT_THAT(legibilityProblems(driver()), IsEmpty());

    driver().tap("trainingCompleteButton");
    driver().wait(1.5);
    EXPECT_EQ(driver().find("streakNumber")->property("text"), "2");
    EXPECT_EQ(preferences().getInt("dias_semana"), 3);
    EXPECT_THAT(legibilityProblems(driver()), IsEmpty());
    driver().tap("weekStreakButton");
    awaitScene("Home");
}

TEST_F(Ending, TheDaysResultsLeadToTheReports) {
    passDays(1);
    enterTraining("Imas");
    finishOtherChallenges();
    finish("Imas");
    driver().tap("continuarButton");
    tapWhenReady("giftButton");
    ASSERT_TRUE(driver().waitUntil([&] { return driver().canTap("btnRelatorios"); }));
    driver().tap("btnRelatorios");
    awaitScene("Relatorio");
}

TEST_F(Ending, TheLatestRoundIsTickedAMomentLater) {
    showTestScene("training/daily/Ending.qml");
    auto& progress = component<TelaProgressoTreino>();
    progress.MostraRounds(ChallengeType::Rostos, 2, 7);
    // The screen first shows the earlier round as the latest one ticked, and the new tick follows
    // within 0.6 seconds.
    EXPECT_EQ(*progress.marked, 1);
    driver().wait(0.6);
    EXPECT_EQ(*progress.marked, 2);
    EXPECT_TRUE(driver().showsText("2 de 7"));
    EXPECT_THAT(legibilityProblems(driver()), IsEmpty());
}

// Holds the stage that the app asks for and records the two calls that matter here, moving on to
// the garden and ending the first run. The other calls do nothing.
struct ScriptedFirstRun : FirstRun {
    EtapaOnBoarding stage = EtapaOnBoarding::Gatinhos;
    bool ended = false;

    EtapaOnBoarding etapa() const override { return stage; }
    int round() const override { return 1; }
    void SalvaStepOnboarding(int) override {}
    void BarraProgressoAtual() override {}
    void ProximaTelaJogos() override {}
    void IrParaJardim() override { stage = EtapaOnBoarding::Jardim; }
    void EncerraOnBoarding() override { ended = true; }
    void SairOnBoarding() override {}
};

TEST_F(Ending, TheFirstRunPlaysKittensThenGardenWithOneGift) {
    ScriptedFirstRun firstRun;
    // The app keeps a pointer to this local object, so it must be set back to null before the test
    // returns.
    FirstRun::setRunning(&firstRun);
    manager().runDayLogic();
    EXPECT_TRUE(manager().CheckTraining("Gatinhos"));
    EXPECT_EQ(record().ultimoTreino, "0/1/0/");

    finish("Gatinhos");
    EXPECT_EQ(manager().GetTimesDone("Gatinhos"), 2);
    world().setFocus(false);
    // Losing focus must not move the first run on. That is left to the continue button.
    EXPECT_EQ(firstRun.stage, EtapaOnBoarding::Gatinhos);
    EXPECT_FALSE(driver().canTap("closeTrainingButton"));
    driver().tap("continuarButton");
    EXPECT_EQ(firstRun.stage, EtapaOnBoarding::Jardim);

    finish("Jardim");
    driver().tap("continuarButton");
    tapWhenReady("giftButton");
    tapWhenReady("trainingCompleteButton");
    EXPECT_TRUE(firstRun.ended);
    // Both games stored a pending 15, so a balance of 15 proves that the kittens' reward was not
    // paid as well.
    EXPECT_EQ(playerSave().carteira.saldo, kReward);
    FirstRun::setRunning(nullptr);
}

}  // namespace
}  // namespace solvira
