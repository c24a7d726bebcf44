/*
 * Plays the guided exercises and the meditation through the driver and checks their length,
 * speech, pay and events, how they pause, and the way on to the photo. Tests call open, which goes
 * by the selection screen and reads the dialogue away, then start the activity and let
 * playToTheEnd wait for its end. Coins are compared with a count taken before the activity and
 * read again once the player has left it. The last test checks the movement's arithmetic without a
 * scene.
 */
#include "city/exercises/Manequim.h"
#include "city/exercises/MeditacaoControl.h"
#include "core/save/StoredText.h"
#include "engine/stage/Stage.h"
#include "platform/Preferences.h"
#include "platform/headless/Headless.h"
#include "support/GameTest.h"
#include "support/driver/Legibility.h"
#include "support/driver/Screen.h"

namespace solvira {
namespace {

using testing::IsEmpty;

class Exercises : public GameTest {
protected:
    // Only for the wallet and the analytics: no game is played.
    Exercises() : GameTest(Jogo::Rostos) {}

    void open(const QString& scene) {
        driver().loadScene("Seleciona_Exercicios");
        driver().scrollTo("exercise_" + scene);
        driver().tap("exercise_" + scene);
        awaitScene(scene);
        driver().wait(1);
        readDialogue();
    }

    /// Seconds until the result panel.
    double playToTheEnd() {
        const double start = service<Time>().now();
        const GuidedActivity& activity = component<GuidedActivity>();
        EXPECT_TRUE(driver().waitUntil([&] { return *activity.gameOver; }, 200));
        // The time is taken before the extra second that lets the result panel settle, so that
        // second does not count. The limit of 200 seconds leaves room for the longest activity
        // here, 144 seconds.
        const double taken = service<Time>().now() - start;
        driver().wait(1);
        return taken;
    }
};

TEST_F(Exercises, EachIsSpokenEndsWithItsTimeBarAndPaysOnce) {
    service<Headless>().hasCamera = false;
    const std::vector<std::pair<QString, std::string>> exercises = {
        {"Olhos", "olhos"}, {"Ombro", "ombros"}, {"Pescoco", "pescoco"}, {"AutoAlongamento", "alongamento"}};
    for (const auto& [scene, name] : exercises) {
        SCOPED_TRACE(name);
        const int before = coins();
        open(scene);
        // Cleared after the dialogue, so that only what is spoken from the start button on counts
        // towards the five.
        service<Headless>().narrations.clear();
        driver().tap("startButton");
        EXPECT_TRUE(service<Headless>().screenKeptAwake);
        EXPECT_THAT(legibilityProblems(driver()), IsEmpty());

        EXPECT_NEAR(playToTheEnd(), component<GuidedActivity>().tempoMax, 0.5);
        EXPECT_GE(service<Headless>().narrations.size(), 5);
        EXPECT_THAT(legibilityProblems(driver()), IsEmpty());
        tapAndAwaitScene("moreExercisesButton");
        EXPECT_EQ(coins(), before + 2);
        EXPECT_EQ(eventsNamed("exercicios_start_" + name).size(), 1);
        EXPECT_EQ(eventsNamed("exercicios_complete_" + name).size(), 1);
        EXPECT_EQ(service<Preferences>().getText("gameID"), "Exercicios");
        EXPECT_FALSE(service<Headless>().screenKeptAwake);
    }
}

TEST_F(Exercises, ThePauseAndTheHelpHoldTheMovementAndLeavingPaysNothing) {
    const int before = coins();
    open("Pescoco");
    driver().tap("startButton");
    // This stops in the middle of a turn to the negative side, where a further 0.4 seconds visibly
    // lowers the value. At the end of a turn, a held head and a moving one would look alike.
    driver().wait(13.5);
    const AvatarFigure& figure = *component<Manequim>().figure.get();
    for (const auto& [hold, resume] : {std::pair("helpButton", "closeHelpButton"), {"pauseButton", "resumeButton"}}) {
        driver().tap(hold);
        // The overlay gets a second to take hold before the turn is noted. The 200 seconds after
        // it must then leave exactly the same value.
        driver().wait(1);
        const double turn = figure.headTurn;
        EXPECT_LT(turn, 0);
        driver().wait(200);
        EXPECT_EQ(*figure.headTurn, turn);
        driver().tap(resume);
        driver().wait(0.4);
        EXPECT_LT(figure.headTurn, turn);
    }
    driver().key(Qt::Key_Escape);
    driver().wait(1);
    EXPECT_TRUE(driver().showsText("Em pausa"));
    EXPECT_TRUE(driver().showsText("Sair do exercício"));
    tapAndAwaitScene("quitButton");
    EXPECT_EQ(coins(), before);
    // The exercise was left from the pause, so the time scale must be back at 1 for the scene that
    // follows.
    EXPECT_EQ(service<Time>().scale(), 1);
}

TEST_F(Exercises, TheHelpAndTheResultAreMadeOnlyWhenShown) {
    const auto made = [](const QString& name) { return !Screen(service<Stage>().canvas()).named(name).empty(); };
    for (const QString scene : {"Olhos", "Respiracao"}) {
        SCOPED_TRACE(scene.toStdString());
        open(scene);
        EXPECT_FALSE(made("helpOverlay"));
        EXPECT_FALSE(made("resultPanel"));
        driver().tap("helpButton");
        driver().wait(1);
        EXPECT_TRUE(driver().find("helpOverlay"));
        driver().tap("closeHelpButton");
        driver().wait(1);
        EXPECT_FALSE(driver().find("helpOverlay"));
        // Opening and closing the help must not bring the result panel into being as well.
        EXPECT_FALSE(made("resultPanel"));
    }
}

TEST_F(Exercises, EachMeditationOfAVisitTakesItsFullTimeAndPays) {
    const int before = coins();
    open("Respiracao");
    auto& meditation = component<MeditacaoControl>();
    meditation.EscolheuModo(4);
    // Mode 4 does not start a meditation, so the choice stays open for the tap below.
    EXPECT_FALSE(meditation.underWay);

    driver().tap("mode_2");
    // In this mode breathing in lasts 3 seconds: 2.9 seconds after the tap it still goes on, and
    // at 3.1 the phase is breathing out.
    driver().wait(2.9);
    EXPECT_TRUE(driver().showsText("Inspire"));
    driver().wait(0.2);
    EXPECT_EQ(*meditation.phase, "expira");
    playToTheEnd();

    driver().tap("againButton");
    tapWhenReady("mode_1");
    EXPECT_NEAR(playToTheEnd(), 144, 0.5);
    tapAndAwaitScene("moreExercisesButton");
    EXPECT_EQ(coins(), before + 4);
    // The visit sends one event for both meditations. Its duration is their sum, 144 + 144 = 288
    // seconds, and the pay is 2 coins for each. The values are stored as text, hence the parsing.
    const Json report = eventsNamed("exercicios_complete_meditacao").at(0);
    EXPECT_EQ(report["med_count"], "2");
    EXPECT_NEAR(*parseStoredReal(report["duration"].get<QString>()), 288, 0.1);
}

TEST_F(Exercises, TheResultLeadsToThePhotoOnceTheCameraIsAllowed) {
    open("Ombro");
    driver().tap("startButton");
    playToTheEnd();
    driver().tap("photoButton");
    // The dialogue comes before the request for the camera, and the photo scene opens only after
    // both are answered.
    tapWhenReady("SayDialogButton");
    tapWhenReady("permissionYes");
    awaitScene("FotoRA");
    tapWhenReady("shareButton");
    EXPECT_EQ(eventsNamed("exercicios_picture_fotora").size(), 1);
}

TEST(Movement, StartsFromRestAndThenGoesRoundWithoutAJump) {
    const Movement sway{"face", {{2, {{"headTurn", -1}}, "left"}, {2, {{"headTurn", 1}}, "right"}}};
    // The first step leads from rest at 0 to -1 in 2 seconds, so it is at -0.5 after one. The
    // second reaches 1 at 4 seconds, and the next round sets out from that 1 instead of from rest,
    // which keeps 3.99 and 4.01 within 0.01 of each other.
    EXPECT_EQ(sway.at(0).joints["headTurn"], 0);
    EXPECT_NEAR(sway.at(1).joints["headTurn"], -0.5, 1e-9);
    EXPECT_EQ(sway.at(3).arrow, "right");
    EXPECT_NEAR(sway.at(3.99).joints["headTurn"], sway.at(4.01).joints["headTurn"], 0.01);
}

}  // namespace
}  // namespace solvira
