/*
 * Takes the first-run flow through its welcome pages, two trial games and closing questions, and
 * checks where it leads and what it stores. Progress lives in the save, the preferences and the
 * daily challenge manager, so tests set those and load a scene again to act out a returning
 * player. Tests that go into the trials first read up to the challenge page, which comes after the
 * welcome pages.
 */
#include "city/onboarding/OnBoarding.h"

#include "core/save/GeneralGameManager.h"
#include "core/save/SaveFile.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"
#include "support/driver/Legibility.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {
namespace {

/// The flow on its own: empty scenes stand in for the trial games, which the first-run journey plays.
class Onboarding : public GameTest {
protected:
    Onboarding() : GameTest(Jogo::Gatinhos) {}

    void open(const QString& scene = "OnBoarding") {
        for (const char* trial : {"Gatinhos", "soko1"}) scenes().add(trial, "Core/ActivityScene.qml");
        driver().loadScene(scene);
        driver().wait(1);
    }

    // The second after the tap lets the next page settle; a tap that follows at once turns no
    // further page, as the double-tap test shows.
    void read(const QString& button) {
        EXPECT_THAT(legibilityProblems(driver()), testing::IsEmpty());
        tapWhenReady(button);
        driver().wait(1);
    }

    void readUpToTheChallenge() {
        open();
        for (const char* button :
             {"boasVindasContinuar", "habilidadesContinuar", "privacidadeContinuar", "startGameBtn"}) {
            read(button);
        }
        awaitScene("OnBoarding");
        driver().wait(1);
    }

    static OnBoarding& flow() { return *OnBoarding::instance(); }
    static Preferences& prefs() { return service<Preferences>(); }
};

TEST_F(Onboarding, ADoubleTapTurnsOnePage) {
    open();
    // The point is taken once, because after the first tap the button may no longer be there to be
    // found by name.
    const QPointF button = driver().areaOf("boasVindasContinuar").center();
    driver().tap(button);
    driver().tap(button);
    EXPECT_EQ(*flow().telaAtual, 1);
}

TEST_F(Onboarding, ItsStateSurvivesAReloadOfTheSave) {
    readUpToTheChallenge();
    // Reads the stored file and not the save in memory, so it proves that the consent was written.
    EXPECT_TRUE(SaveFile::read()->onboarding.politica);
    EXPECT_EQ(prefs().getInt("telaDesafioOn"), 0);

    // Replaces the save in memory with the stored one; the flow must still come back at the
    // challenge page and go on from there.
    GeneralGameManager::instance().loadData();
    open();
    read("desafiosDiaContinuar");
    EXPECT_EQ(driver().scene(), "DescricaoGatinhos");
    EXPECT_EQ(SaveFile::read()->onboarding.onBoardingGatos, 1);
}

TEST_F(Onboarding, TheKittensLoadWithoutATransitionToo) {
    // The flow is opened first so that its instance exists when the bare scene, which brings no
    // transition of its own, asks it to move on. The limit of 0.1 seconds leaves no time for a
    // fade.
    open();
    scenes().add("Bare", "Engine/Scene.qml");
    open("Bare");
    flow().IrParaGatinhos();
    awaitScene("DescricaoGatinhos", 0.1);
}

TEST_F(Onboarding, AnAccountThatHasPlayedSkipsTheTrials) {
    open();
    playerSave().onboarding.jaFezOnboarding = playerSave().onboarding.segundoAcesso = true;
    open();
    EXPECT_TRUE(driver().canTap("motivoContinuar"));

    // With jaFezOnboarding still set, segundoAcesso decides: true leads to the closing questions,
    // false straight to the hub.
    playerSave().onboarding.segundoAcesso = false;
    open();
    EXPECT_EQ(driver().scene(), "Home");
    EXPECT_FALSE(FirstRun::running());
}

TEST_F(Onboarding, AThirdRoundMovesOn) {
    readUpToTheChallenge();
    read("desafiosDiaContinuar");
    for (const auto& [trial, after] : {std::pair{"Gatinhos", "DescricaoSokogarden"}, {"soko1", "Home"}}) {
        // Each load of a trial scene counts as a round. Rounds 1 and 2 stay in the trial, and the
        // third load leads from the kittens to the garden, and from the garden to the hub.
        for (const int round : {1, 2}) {
            open(trial);
            EXPECT_EQ(flow().round(), round);
        }
        open(trial);
        EXPECT_EQ(driver().scene(), after);
    }
    EXPECT_EQ(DesafioDiarioManager::treinoDiarioData().totalConcluido, 2) << "the blank third slot does not count";
    EXPECT_EQ(eventsNamed("tutorial_complete").size(), 1U);
}

TEST_F(Onboarding, ItResumesAtItsStoredStepAndPaysAPendingRewardOnce) {
    prefs().setInt("NextReward", 15);
    // The pending 15 coins stay unpaid at steps 0 and 1 and are paid at step 2. Repeating step 2
    // shows that a restart does not pay again, since the wallet stays at 15.
    for (const auto& [step, scene, wallet] : {std::tuple{0, "OnBoarding", 0},
                                              {1, "DescricaoGatinhos", 0},
                                              {2, "DescricaoSokogarden", 15},
                                              {2, "DescricaoSokogarden", 15},
                                              {3, "OnBoarding", 15}}) {
        playerSave().onboarding.stepNumber = step;
        driver().restart("OnBoarding");
        driver().wait(1);
        EXPECT_EQ(driver().scene(), scene);
        EXPECT_EQ(coins(), wallet);
        // The space at the end of the key is part of the name being looked up.
        EXPECT_EQ(eventsNamed("onboard_progress").back()["progress "], std::to_string(step));
    }
}

TEST_F(Onboarding, APausedTrialCanBeLeftForTheQuestions) {
    readUpToTheChallenge();
    read("desafiosDiaContinuar");
    open("Gatinhos");
    DesafioDiarioManager::instance()->endAGame("Gatinhos");
    DesafioDiarioManager::instance()->endAGame("Gatinhos");
    EXPECT_FALSE(driver().find("voltarBtn"));
    // The first leave question is declined, so the way back has to raise it again before the yes.
    // The earlier check shows that voltarBtn does not exist until this menu brings it up.
    for (const char* button : {"pauseButton", "opcoesOnboardingBtn", "sairopOnboardingBtn", "sairOnboardingNo",
                               "voltarBtn", "sairOnboardingYes"}) {
        tapWhenReady(button);
    }
    awaitScene("OnBoarding");
    EXPECT_EQ(prefs().getInt("JaFezOnBoarding"), 1);

    driver().wait(1);
    read("motivoContinuar");
    read("idadeContinuar");
    EXPECT_EQ(driver().scene(), "Home");
    // Two kitten games were ended before leaving, yet the day's training must start from zero in
    // the hub.
    EXPECT_EQ(DesafioDiarioManager::instance()->GetTrainingProgress(), 0);
    EXPECT_TRUE(eventsNamed("onboard_why").empty()) << "no answer was chosen";
    EXPECT_TRUE(eventsNamed("onboard_age").empty());
}

TEST_F(Onboarding, TheAnswersAreReportedAndTheAgeIsStored) {
    playerSave().onboarding.segundoAcesso = true;
    open();
    for (const char* button : {"motivo_4", "motivoContinuar", "idade_3", "idadeContinuar"}) read(button);
    // The age answer is stored and reported as the number 50, while the motive is reported by the
    // index of its button, 4.
    EXPECT_EQ(SaveFile::read()->perfil.idade, 50);
    EXPECT_FALSE(SaveFile::read()->onboarding.segundoAcesso);
    EXPECT_EQ(eventsNamed("onboard_why").at(0)["selection"], "4");
    EXPECT_EQ(eventsNamed("onboard_age").at(0)["estimated_age"], "50");
    // This visit starts at the questions, so no trial step may be reported.
    EXPECT_TRUE(eventsNamed("onboard_progress").empty());
}

}  // namespace
}  // namespace solvira
