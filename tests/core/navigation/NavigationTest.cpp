/*
 * Follows changes of scene from the request through the fade to the arrival, and checks where the
 * navigation buttons lead. TransicaoFases holds the pending change, so tests on timing ask for a
 * scene and look again after a fraction of a second. Two fakes stand in for the training and the
 * first run, because the same button leads elsewhere depending on which of them is active and what
 * it holds.
 */
#include "core/ShellTest.h"
#include "core/menu/FirstRun.h"
#include "core/navigation/ButtonsFunctions.h"
#include "core/navigation/TrainingRoute.h"
#include "core/navigation/TransicaoFases.h"
#include "core/navigation/changeSceneButton.h"

namespace solvira {

namespace {

// Hands out whatever entries a test puts in and records a call to return to the training, without
// changing the scene itself.
struct FakeRoute : TrainingRoute {
    std::vector<Entry> inTraining() const override { return entries; }
    void VoltarTelaTreinos() override { returning = true; }

    std::vector<Entry> entries;
    bool returning = false;
};

// Being alive is what makes the first run active: the constructor registers the object and the
// destructor clears it again. A test declares one at the point from which it should count, and the
// next test starts without it.
struct FakeFirstRun : FirstRun {
    FakeFirstRun() { setRunning(this); }
    ~FakeFirstRun() override { setRunning(nullptr); }

    EtapaOnBoarding etapa() const override { return EtapaOnBoarding::Gatinhos; }
    int round() const override { return 0; }
    void SalvaStepOnboarding(int) override {}
    void BarraProgressoAtual() override { ++screens; }
    void ProximaTelaJogos() override {}
    void IrParaJardim() override {}
    void EncerraOnBoarding() override {}
    void SairOnBoarding() override {}

    // Counts how often a screen asked for the progress bar.
    int screens = 0;
};

class Navigation : public ShellTest {
protected:
    Navigation() {
        // The places the buttons may lead to must exist beforehand, as a change to an unknown
        // scene is dropped.
        for (const char* name : {"A", "B", "C", "Home", "Seleciona_JogosLivres", "Gatinhos", "soko1"}) define(name);
        open("Start");
    }

    /// The scene that a button's operation leads to.
    QString after(const std::function<void(changeSceneButton&)>& press) {
        // The button is looked up on every call, because the previous press may have replaced the
        // scene together with its button. The second that follows is longer than a fade.
        press(component<changeSceneButton>());
        driver().wait(1);
        return driver().scene();
    }
};

TEST_F(Navigation, FadesBeforeSwitchingEvenWhileTimeStandsStill) {
    // With game time stopped, a fade that ran on scaled time would never end.
    service<Time>().setScale(0);
    int finished = 0;
    const Subscription listener = component<TransicaoFases>().OnTransitionFinish.subscribe([&](auto*) { ++finished; });
    goToScene("A");
    driver().wait(0.3);
    EXPECT_EQ(driver().scene(), "Start");
    // The switch has to fall between 0.3 and 0.64 seconds after the request.
    driver().wait(0.34);
    EXPECT_EQ(driver().scene(), "A");
    EXPECT_EQ(finished, 1);
}

TEST_F(Navigation, ASecondChangeWinsAtOnceAndTheFirstNeverArrives) {
    goToScene("A");
    // The fade towards A is under way by now, so the second request skips its own and takes effect
    // within a frame. The long wait afterwards would reveal A arriving late.
    driver().wait(0.1);
    goToScene("B");
    driver().frame();
    EXPECT_EQ(driver().scene(), "B");
    driver().wait(2);
    EXPECT_EQ(driver().scene(), "B");
}

TEST_F(Navigation, APreloadIsHeldUntilAFadeEnds) {
    component<TransicaoFases>().LoadSceneWithoutChanging("A");
    component<TransicaoFases>().fadeInSemEvento = true;
    // Two seconds would be ample for a normal fade, so staying on Start shows that the loaded
    // scene waits for FadeIn.
    driver().wait(2);
    EXPECT_EQ(driver().scene(), "Start");
    component<TransicaoFases>().FadeIn();
    awaitScene("A", 1);
}

TEST_F(Navigation, AnUnknownSceneLeavesTheCurtainOpen) {
    goToScene("Nowhere");
    driver().wait(1);
    // A closed curtain would leave the player in front of a covered screen. The change to A shows
    // that the failed one blocks nothing.
    EXPECT_FALSE(*component<TransicaoFases>().fadeIn);
    goToScene("A");
    awaitScene("A", 1);
}

TEST_F(Navigation, ASceneWithoutAFadeIsLeftAtOnce) {
    open("NoFade", "Bare");
    goToScene("A");
    driver().frame();
    EXPECT_EQ(driver().scene(), "A");
}

TEST_F(Navigation, TheTrainingButtonsFollowTheLastGameInTraining) {
    // The app takes ownership of the fake, and the cast is valid because the object was created as
    // a FakeRoute on this very line.
    auto& route = static_cast<FakeRoute&>(App::current().provide<TrainingRoute>(std::make_unique<FakeRoute>()));
    EXPECT_EQ(after([](auto& button) { button.ChangeSceneTreino(); }), "Home");
    EXPECT_EQ(after([](auto& button) { button.ChangeSceneTreino("C"); }), "C");
    EXPECT_EQ(after([](auto& button) { button.ChanceSceneBack(); }), "Seleciona_JogosLivres");
    EXPECT_FALSE(route.returning);

    // The last entry decides. Without an argument its first name, A, is the target; with one, the
    // given "C" is overruled by its second name, B.
    route.entries = {{"C", "C"}, {"A", "B"}};
    EXPECT_EQ(after([](auto& button) { button.ChangeSceneTreino(); }), "A");
    EXPECT_EQ(after([](auto& button) { button.ChangeSceneTreino("C"); }), "B");
    EXPECT_EQ(after([](auto& button) { button.ChanceSceneBack(); }), "Home");
    EXPECT_TRUE(route.returning);
}

TEST_F(Navigation, ADescriptionReplaysTheTutorialAndLosesItsBarInTheFirstRun) {
    driver().loadScene("DescricaoGatinhos");
    tapWhenReady("replayTutorialButton");
    awaitScene("Gatinhos");
    EXPECT_EQ(preferences().getText("previous_screen"), "DescricaoGatinhos");
    EXPECT_EQ(preferences().getInt("ReverTutorialJogo"), 1);

    const FakeFirstRun firstRun;
    driver().loadScene("DescricaoGatinhos");
    // Loading the description once must ask for the progress bar exactly once, and its back button
    // gives way.
    EXPECT_EQ(firstRun.screens, 1);
    EXPECT_FALSE(driver().find("backButton"));
}

TEST_F(Navigation, TheFirstRunGoesFromEachDescriptionToItsTrialGame) {
    // With the first run active, the description that is open decides the target, and the "C"
    // passed below is ignored.
    const FakeFirstRun firstRun;
    open("DescricaoGatinhos");
    EXPECT_EQ(after([](auto& button) { button.ChangeSceneTreino("C"); }), "Gatinhos");
    open("DescricaoSokogarden");
    EXPECT_EQ(after([](auto& button) { button.ChangeSceneTreino("C"); }), "soko1");

    open("OnBoarding");
    EXPECT_TRUE(*component<TransicaoFases>().hidden);
    goToScene("A");
    EXPECT_FALSE(*component<TransicaoFases>().hidden);
}

}  // namespace

}  // namespace solvira
