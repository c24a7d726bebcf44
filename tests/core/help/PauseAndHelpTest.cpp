/*
 * Plays through the pause menu, the help overlay and the short notices of a game scene. The
 * fixture opens the scene and records what the pause and help events announce, so a test can
 * compare the whole sequence and catch a repeated or missing announcement. Time scale, scene name
 * and visible items are then read to confirm that the announced state really took hold.
 */
#include "core/ShellTest.h"
#include "core/help/AvisoScript.h"
#include "core/help/HelpScript.h"
#include "core/help/MenuPauseGame.h"
#include "core/help/PauseScript.h"
#include "engine/text/Phrases.h"

namespace solvira {

namespace {

using testing::ElementsAre;

class PauseAndHelp : public ShellTest {
protected:
    PauseAndHelp() {
        define("Home");
        open("Game", "Activity");
    }

    // The lists stand before the subscriptions whose callbacks fill them: members are built in
    // this order and destroyed in reverse, so a callback cannot outlive its list.
    std::vector<bool> pauses;
    std::vector<bool> helps;
    Subscription onPause = PauseScript::MyPause.subscribe([this](bool paused) { pauses.push_back(paused); });
    Subscription onHelp = HelpScript::helpAtivo.subscribe([this](bool on) { helps.push_back(on); });
};

TEST_F(PauseAndHelp, TheMenuStopsTimeAndTheBackKeyNeverResumes) {
    driver().key(Qt::Key_Escape);
    // The second press comes while the menu is open. Time must stay at 0, and the single true in
    // the recorded list shows that the pause was not announced again.
    driver().key(Qt::Key_Escape);
    EXPECT_EQ(service<Time>().scale(), 0);
    tapWhenReady("resumeButton");
    EXPECT_EQ(service<Time>().scale(), 1);
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(PauseAndHelp, RestartingAndLeavingLetTimeRunAgain) {
    // Restarting leads back to a scene with the same name, so the closed menu and the time scale
    // of 1 are what prove it. It goes first because leaving ends in Home, away from the pause
    // button.
    for (const auto& [button, scene] : {std::pair("restartButton", "Game"), std::pair("quitButton", "Home")}) {
        tapWhenReady("pauseButton");
        tapWhenReady(button);
        driver().wait(1);
        EXPECT_EQ(driver().scene(), scene);
        EXPECT_FALSE(driver().find("pauseMenu"));
        EXPECT_EQ(service<Time>().scale(), 1);
    }
}

TEST_F(PauseAndHelp, TheMenuAndTheHelpAreMadeWhenFirstShownWithTheScenesWordsAndKept) {
    EXPECT_FALSE(made("pauseMenu"));
    EXPECT_FALSE(made("helpOverlay"));
    EXPECT_EQ(world().find<MenuPauseGame>(true), nullptr);

    tapWhenReady("pauseButton");
    EXPECT_EQ(service<Time>().scale(), 0);
    EXPECT_TRUE(driver().showsText(phrase("Pausa/EmPausa")));
    EXPECT_TRUE(driver().canTap("extraButton"));
    tapWhenReady("resumeButton");
    // After closing, the menu still counts as made but can no longer be found: it is hidden and
    // kept, not destroyed.
    EXPECT_TRUE(made("pauseMenu"));
    EXPECT_FALSE(driver().find("pauseMenu"));

    tapWhenReady("helpButton");
    driver().wait(1);
    EXPECT_TRUE(driver().showsText(phrase("Novidades/Amigos/Texto")));
    tapWhenReady("closeHelpButton");
    EXPECT_TRUE(made("helpOverlay"));
    EXPECT_FALSE(driver().find("helpOverlay"));
    EXPECT_THAT(pauses, ElementsAre(true, false));
    EXPECT_THAT(helps, ElementsAre(true, false));
}

TEST_F(PauseAndHelp, AHiddenExtraButtonLeavesNoGapInTheMenu) {
    open("Hidden", "Activity", {{"extraShown", false}});
    tapWhenReady("pauseButton");
    ASSERT_FALSE(driver().find("extraButton"));
    const QRectF restart = driver().areaOf("restartButton");
    // The gap must be smaller than one button. A place still reserved for a hidden button of the
    // same height would make it at least that large.
    EXPECT_LT(driver().areaOf("quitButton").top() - restart.bottom(), restart.height());
}

TEST_F(PauseAndHelp, OnlyTheBackKeyPausesDuringTheHelpOrAfterPlay) {
    PauseScript& pause = component<PauseScript>();
    HelpScript::helpRequested();
    pause.press();
    HelpScript::helpRequested();
    pause._stopWorking = true;
    pause.press();
    EXPECT_TRUE(pauses.empty());
    // _stopWorking is still set here, so the key has to pause by a way that ignores the flag which
    // just held back press().
    driver().key(Qt::Key_Escape);
    tapWhenReady("resumeButton");
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(PauseAndHelp, ADoubleTapOpensTheHelpOnceAndALaterTapAnywhereClosesIt) {
    HelpScript& help = component<HelpScript>();
    help.press();
    help.press();
    ASSERT_TRUE(driver().waitUntil([&] { return *help._helpon; }));
    // This tap arrives as soon as the help is on and must be ignored: a second later the list
    // still holds a single true.
    help.tapScreen();
    driver().wait(1);
    EXPECT_THAT(helps, ElementsAre(true));
    EXPECT_TRUE(driver().showsText("Como jogar"));

    driver().tap(QPointF(540, 960));
    EXPECT_THAT(helps, ElementsAre(true, false));
    // The exact list also shows that neither the second press nor the early tap made a sound of
    // its own.
    EXPECT_THAT(outside().sounds, ElementsAre("core/sound/menu", "core/sound/popup", "core/sound/back"));

    tapWhenReady("helpButton");
    driver().wait(1);
    driver().tap("closeHelpButton");
    EXPECT_THAT(helps, ElementsAre(true, false, true, false));
}

TEST_F(PauseAndHelp, ANoticeYieldsToATapOnlyAfterHalfItsTimeAndIsNotProlonged) {
    const AvisoScript& notice = component<AvisoScript>();
    AvisoScript::aviso("first");
    driver().tap(QPointF(540, 960));
    driver().wait(notice.timeMax / 2);
    EXPECT_TRUE(driver().showsText("first"));
    driver().tap(QPointF(540, 960));
    EXPECT_FALSE(*notice._mostrarAviso);

    AvisoScript::aviso("second");
    driver().wait(notice.timeMax - 1);
    // The third text replaces the second but keeps its deadline. With a timeMax of 4, it would
    // appear at 3 seconds and be gone at 4.1, although it had been up for only 1.1.
    AvisoScript::aviso("third");
    EXPECT_TRUE(driver().showsText("third"));
    driver().wait(1.1);
    EXPECT_FALSE(*notice._mostrarAviso);
}

}  // namespace

}  // namespace solvira
