/*
 * Takes the start menu through its ways in: as a guest, by e-mail, by a social account and through
 * the older login screen, and on to the hub or the onboarding. The fixture starts a phone whose
 * player has finished the onboarding, and tests that need another state change the save before
 * loading the menu. Much of the outcome is read from stored preferences, which count accesses and
 * days and note a pending update. The embedded cloud supplies accounts and the published version.
 */
#include "cloud/CloudAuth.h"
#include "cloud/embedded/EmbeddedCloud.h"
#include "core/menu/CAMenu.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Clock.h"
#include "engine/Reachability.h"
#include "platform/Preferences.h"
#include "platform/headless/Headless.h"
#include "support/CloudTest.h"
#include "support/driver/Legibility.h"

namespace solvira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MainMenu : public CloudTest {
protected:
    MainMenu() {
        useDevice("phone");
        // This must follow useDevice, since the flags belong to the save of the app it has
        // started. Without them the menu would send the player to the onboarding.
        playerSave().onboarding.politica = playerSave().onboarding.jaFezOnboarding = true;
    }

    void openMenu() {
        driver().loadScene("MainMenu");
        settle();
    }

    // Does not clear the field first, so a second call for the same field adds to the text it
    // already holds.
    void fill(const QString& field, const QString& text) {
        driver().tap(field);
        driver().type(text);
    }

    void tapAndSettle(const QString& name) {
        tapWhenReady(name);
        settle();
    }

    static int pref(const QString& key) { return service<Preferences>().getInt(key); }
};

TEST_F(MainMenu, NewPlayersAndSecondAccessesGoToTheOnboarding) {
    signIn();
    // This flag wins over jaFezOnboarding, which the fixture has set to true.
    playerSave().onboarding.segundoAcesso = true;
    driver().loadScene("MainMenu");
    awaitScene("OnBoarding", 1);

    // The tablet has a save of its own without the fixture's flags, so it stands for a new player.
    useDevice("tablet", 0, "MainMenu");
    awaitScene("OnBoarding", 1);
}

TEST_F(MainMenu, AGuestReachesTheHubAndEachAccessAndDayCountsOnce) {
    // The second round repeats day 1: accesses rise to 2 while days stay at 1. The third moves to
    // day 2 and raises both.
    for (const auto& [day, accesses, days] : {std::tuple{1, 1, 1}, {1, 2, 1}, {2, 3, 2}}) {
        service<Clock>().set(QDateTime(QDate(2027, 3, day), QTime(11, 0)));
        openMenu();
        driver().tap("startGameBtn");
        // The menu must still be there after 4.5 seconds, so the change of scene has to fall in
        // the time that follows, not right after the tap.
        driver().wait(4.5);
        EXPECT_EQ(driver().scene(), "MainMenu");
        awaitScene("Home", 1);
        EXPECT_EQ(pref("AcessoAtual"), accesses);
        EXPECT_EQ(pref("DiasJogados"), days);
    }
}

TEST_F(MainMenu, AnUnfinishedOnboardingIsResumedAfterLoading) {
    playerSave().onboarding.jaFezOnboarding = false;
    signIn();
    openMenu();
    EXPECT_TRUE(driver().find("loadingContainer"));
    awaitScene("OnBoarding");
}

TEST_F(MainMenu, SignUpByEmailExplainsEachMistake) {
    openMenu();
    tapAndSettle("emailLoginBtn");
    tapAndSettle("emailSubmit");
    EXPECT_TRUE(driver().showsText("Email em branco"));

    fill("emailField", kEmail);
    tapAndSettle("createEmailBtn");
    fill("passwordField", "sol");
    // The confirmation is still blank, so "sol" differs from it. Once both hold "sol" the
    // complaint is about strength, which shows that the comparison comes first.
    tapAndSettle("emailSubmit");
    EXPECT_TRUE(driver().showsText("As senhas digitadas são diferentes"));
    fill("confirmationField", "sol");
    tapAndSettle("emailSubmit");
    EXPECT_TRUE(driver().showsText("Essa senha é muito fraca"));
    EXPECT_THAT(legibilityProblems(driver()), IsEmpty());

    // Typed behind the "sol" already there, this makes "solvira" in both fields, long enough to be
    // accepted.
    fill("passwordField", "vira");
    fill("confirmationField", "vira");
    tapAndSettle("emailSubmit");
    EXPECT_TRUE(driver().showsText("Usuário criado com sucesso!"));
    awaitScene("Home");
}

TEST_F(MainMenu, AWrongPasswordOrAnUnknownEmailIsShown) {
    signIn();
    // Signing out leaves the account in the cloud, so the address is known and the password alone
    // is wrong.
    cloud().auth().signOut();
    openMenu();
    tapAndSettle("emailLoginBtn");
    fill("emailField", kEmail);
    fill("passwordField", "margarida");
    tapAndSettle("emailSubmit");
    EXPECT_TRUE(driver().showsText("Senha incorreta"));

    // Added to the address in the field, the ending turns it into one that has no account.
    fill("emailField", ".br");
    tapAndSettle("emailSubmit");
    EXPECT_TRUE(driver().showsText("Não há conta com este email"));
}

TEST_F(MainMenu, ASocialSignInShowsItsMessageInTheReloadedMenu) {
    openMenu();
    tapAndSettle("googleLogin");
    EXPECT_FALSE(driver().find("startGameBtn"));
    tapAndSettle("socialCancel");
    EXPECT_TRUE(driver().canTap("startGameBtn"));
    EXPECT_FALSE(driver().find("accountNotice"));

    const QPointer<CAMenu> before = &component<CAMenu>();
    tapAndSettle("facebookLoginBtn");
    submitSocialLogin();
    // A QPointer turns null when its object is destroyed, so this proves that the menu was built
    // anew. The access count of 1 below shows that the reload is not taken for another visit.
    EXPECT_FALSE(before);
    EXPECT_TRUE(driver().find("accountNotice"));
    EXPECT_NE(GeneralGameManager::instance().fbID, "");
    awaitScene("Home");
    EXPECT_EQ(pref("AcessoAtual"), 1);
}

TEST_F(MainMenu, OfflineTheSocialButtonsExplainThemselvesOrGo) {
    openMenu();
    // The connection goes after the menu has opened, so the buttons are still there to be tapped.
    // A menu opened while offline leaves them out.
    service<Reachability>().setOnline(false);
    tapAndSettle("googleLogin");
    EXPECT_TRUE(driver().showsText("Ops, parece que você está sem internet"));
    openMenu();
    EXPECT_FALSE(driver().find("googleLogin"));
    EXPECT_TRUE(driver().canTap("startGameBtn"));
}

TEST_F(MainMenu, TheUpdateNoticeSurvivesTheReloadAndCanBePutAway) {
    // The inner quotes are part of the value, which is a JSON string. Its 2.10 is newer than the
    // running 2.4.0 because the parts compare as numbers, 10 against 4.
    cloud().publishRealtime("latest_version", R"("2.10")");
    openMenu();
    EXPECT_EQ(pref("popup_open"), 1);
    EXPECT_FALSE(driver().find("updateNotice"));

    // The notice was only recorded so far. Opening and cancelling a sign-in reloads the menu,
    // which then shows it.
    tapAndSettle("googleLogin");
    tapAndSettle("socialCancel");
    EXPECT_THAT(legibilityProblems(driver()), IsEmpty());
    tapAndSettle("updateNoticeYes");
    EXPECT_THAT(service<Headless>().openedLinks, ElementsAre("https://solvira.example/app"));
    tapAndSettle("updateNoticeNo");
    EXPECT_TRUE(driver().canTap("startGameBtn"));
}

TEST_F(MainMenu, TheEmbeddedCloudPublishesTheRunningVersion) {
    openMenu();
    EXPECT_EQ(driver().log().lines.filter("AppVersion = 2.4.0").size(), 1);
    EXPECT_THAT(driver().log().lines.filter("versao"), IsEmpty());
    EXPECT_EQ(pref("popup_open"), 0);
}

TEST_F(MainMenu, AMissingLatestVersionIsRetriedThreeTimesEachLaterThanTheLast) {
    cloud().setUnpublishedVersion({});
    openMenu();
    const auto retries = [this] { return driver().log().lines.filter("tentando novamente").size(); };
    EXPECT_EQ(retries(), 1);
    // Counted from the opened menu, the second retry comes between 4 and 6 seconds and the third
    // between 14 and 16. Ten more minutes bring no fourth.
    for (const auto& [pause, expected] : {std::pair{4.0, 1}, {2.0, 2}, {8.0, 2}, {2.0, 3}, {600.0, 3}}) {
        driver().wait(pause);
        EXPECT_EQ(retries(), expected);
    }
    // Opening the menu again in the same run does not start a new round of retries.
    openMenu();
    driver().wait(600);
    EXPECT_EQ(retries(), 3);
    EXPECT_EQ(pref("popup_open"), 0);
}

TEST_F(MainMenu, VersionsCompareOverThePublishedParts) {
    // The published version sets how many parts count: 2.3.6 satisfies "2.3", but 2.3 falls short
    // of "2.3.1". A version that is not purely numeric, such as "3.0-beta", never asks for an
    // update.
    for (const auto& [app, latest, upToDate] : {std::tuple{"2.3.6", "2.4", false},
                                                {"2.3.6", "2.3", true},
                                                {"2.3", "2.3.1", false},
                                                {"2.10.0", "2.9.9", true},
                                                {"2.4.0", "3.0-beta", true}}) {
        EXPECT_EQ(VersionUpdate::IsUpdated(app, latest), upToDate) << app << " against " << latest;
    }
}

TEST_F(MainMenu, TheOlderScreensLeadToTheHub) {
    driver().loadScene("LoginAntigo");
    tapAndSettle("privacyAccept");
    EXPECT_EQ(pref("PliticaDePrivacidade"), 1);

    tapAndSettle("facebookLoginBtn");
    tapAndSettle("socialCancel");
    EXPECT_TRUE(driver().showsText("Login cancelado"));

    tapAndSettle("facebookLoginBtn");
    submitSocialLogin();
    EXPECT_TRUE(driver().showsText("Logado no facebook com sucesso"));
    awaitScene("Home");
}

}  // namespace
}  // namespace solvira
