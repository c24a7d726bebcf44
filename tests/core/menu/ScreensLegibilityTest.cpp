/*
 * Checks that texts stay legible in the states a player can reach, in two languages and at two
 * window heights. One long test walks from screen to screen, and after each step the driver's view
 * is searched for problems. The steps depend on one another, since each tap needs the state that
 * the one before it left behind.
 */
#include "core/popups/ChangelogData.h"
#include "core/save/GeneralGameManager.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "support/AppTest.h"
#include "support/driver/Legibility.h"
#include "training/mood/Arousal.h"

namespace solvira {
namespace {

using Device = std::tuple<Language, int>;

/// Walks the start menu, the sign-in forms, the options, the help and the popups of the app core as a player would,
/// and checks every state on the way, not only the first screen of each scene.
class CoreScreens : public AppTest, public testing::WithParamInterface<Device> {
protected:
    CoreScreens() {
        // The options are set before launch, which starts the app with them. The save flags come
        // after it because they belong to the running app.
        options.language = std::get<Language>(GetParam());
        options.windowSize = {1080, std::get<int>(GetParam())};
        launch();
        playerSave().onboarding.politica = playerSave().onboarding.jaFezOnboarding = true;
    }

    void open(const QString& name, const QString& file) {
        // Adding a scene under a name lets loadScene find it. Hub is registered and loaded twice
        // below, the second time to start over with changed progress.
        scenes().add(name, testFile("core/scenes/" + file + ".qml"));
        driver().loadScene(name);
        driver().wait(1);
    }

    void tapAndLook(const QString& name, const QString& state) {
        tapWhenReady(name);
        // The second lets movements end, so that the settled state is judged and not a frame in
        // between.
        driver().wait(1);
        look(state);
    }

    void look(const QString& state) {
        for (const QString& problem : legibilityProblems(driver())) {
            // ADD_FAILURE does not stop the test, so one run reports the problems of all the
            // states, each with the name of its state.
            ADD_FAILURE() << state.toStdString() << ": " << problem.toStdString();
        }
    }
};

TEST_P(CoreScreens, EveryStateIsLegible) {
    driver().loadScene("MainMenu");
    driver().wait(2);
    look("menu");
    tapAndLook("emailLoginBtn", "e-mail sign-in");
    tapAndLook("emailSubmit", "e-mail left blank");
    tapAndLook("createEmailBtn", "sign-up");
    tapAndLook("emailBack", "menu again");
    tapAndLook("privacyButton", "privacy");
    tapAndLook("privacyBack", "menu after privacy");
    tapAndLook("googleLogin", "social sign-in sheet");
    tapAndLook("socialCancel", "menu after a cancelled sign-in");

    open("Opcoes", "Options");
    look("options");
    tapAndLook("languageDropdown", "language choice");
    tapAndLook("languageDropdownCancel", "options again");
    // The button can lie below the visible part of the options and has to be scrolled into view
    // before it is tapped.
    driver().scrollTo("quitAppButton");
    tapAndLook("quitAppButton", "question before closing");
    tapAndLook("quitAppPopupNo", "options after the question");

    open("Ajuda", "Faq");
    look("help");
    tapAndLook("Ajuda/Tutorial/Pergunta", "an open answer");
    tapWhenReady("faqSearch");
    driver().type("xyzzy");
    driver().wait(1);
    look("nothing found");

    open("Atividade", "Activity");
    tapAndLook("pauseButton", "pause menu");
    tapAndLook("resumeButton", "resumed");
    tapAndLook("helpButton", "help overlay");

    open("Compartilhar", "Sharing");
    tapAndLook("shareButton", "share sheet");
    tapAndLook("shareSave", "share sheet after saving");
    tapWhenReady("shareClose");

    service<Preferences>().setText("changelog", "");
    open("Hub", "Popups");
    component<ChangelogData>().Changelog();
    driver().wait(1);
    // The number counts taps, not pages. The news open on the first of three pages, so the taps
    // show the second, the third and, by wrapping round, the first, which is thereby checked too.
    for (int page = 1; page <= 3; ++page) tapAndLook("nextNewsButton", QString("news page %1").arg(page));
    tapWhenReady("closeNewsButton");
    // The rating prompt needs enough days, finished challenges and levels. All three are set
    // before the hub is opened again, and choosing a mood then brings up the prompt.
    service<Preferences>().setInt("DiasJogados", 30);
    playerSave().areas.treinamentoDiario.totalConcluido = 20;
    playerSave().jardim.SetHighestLevel(30);
    open("Hub", "Popups");
    Arousal::OnArousalChoose(1);
    driver().wait(1);
    // Without this stop a missing prompt would go unnoticed, as the check would simply look at the
    // bare hub.
    ASSERT_TRUE(driver().find("ratePopup"));
    look("rate prompt");
}

// Two languages and two heights make four runs. The name generator joins the language and the
// height, so a run at 1920 ends in "1920"; names must be unique and may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, CoreScreens,
                         testing::Combine(testing::Values(Language::Portuguese, Language::English),
                                          testing::Values(1920, 2400)),
                         [](const testing::TestParamInfo<Device>& device) {
                             return languageName(std::get<Language>(device.param)).toStdString() +
                                    std::to_string(std::get<int>(device.param));
                         });

}  // namespace
}  // namespace solvira
