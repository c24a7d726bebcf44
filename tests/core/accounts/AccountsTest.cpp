/*
 * Takes players through signing in, linking, unlinking and signing out, partly by calling the
 * accounts handler and partly by tapping and typing in the scenes. After a step that reaches the
 * cloud the tests let things settle before they look at the handler, the save or the screen.
 * Faults are set on the cloud before the launch or object that is to meet them.
 */
#include "cloud/CloudAuth.h"
#include "cloud/embedded/EmbeddedCloud.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/accounts/RemoteConfigFirebase.h"
#include "core/accounts/Support.h"
#include "core/save/GeneralGameManager.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "support/CloudTest.h"
#include "support/driver/Legibility.h"

namespace solvira {
namespace {

using namespace SocialNetwork;
using testing::ElementsAre;
using testing::IsEmpty;

class Accounts : public CloudTest {
protected:
    Accounts() { useDevice("phone"); }
    static FirebaseAccountsHandler& accounts() { return FirebaseAccountsHandler::instance(); }

    /// Shows the accounts section under the hub's name.
    void openOptions() {
        scenes().add("Home", testFile("core/accounts/Accounts.qml"));
        driver().loadScene("Home");
        settle();
    }

    void toggle(SOCIAL_NETWORK network) {
        accounts().toggle(network);
        settle();
    }
};

TEST_F(Accounts, EveryStartGetsItsEnd) {
    openOptions();
    for (const SOCIAL_NETWORK network : {ANONIMOUS, APPLE, GOOGLE, FACEBOOK}) {
        QString heard;
        // Writing brackets into one string checks number and order together: a missing end, a
        // second one or an end before its start would all differ from "()".
        const Subscription starts = FirebaseAccountsHandler::OnLoginStarts.subscribe([&] { heard += '('; });
        const Subscription ends = FirebaseAccountsHandler::OnLoginEnds.subscribe([&] { heard += ')'; });
        toggle(network);
        // A second toggle while the first login is still open must not start another one.
        if (network != ANONIMOUS) toggle(network);
        // Abandons the network's login. This too has to count as an end and leave the button
        // usable.
        cloud().social().cancel();
        settle();
        EXPECT_EQ(heard, "()") << network;
        EXPECT_TRUE(driver().canTap("googleLogin"));
    }
    EXPECT_EQ(service<Preferences>().getInt("IniciarHubOpcoes"), 1);
}

TEST_F(Accounts, OneOfTwoNetworksIsUnlinkedAndTheLastSignsOut) {
    openOptions();
    toggle(GOOGLE);
    submitSocialLogin();
    toggle(APPLE);
    submitSocialLogin();
    EXPECT_THAT(accounts().returnAllConnnectedNetworks(), testing::UnorderedElementsAre("google.com", "apple.com"));
    EXPECT_TRUE(driver().showsText("Sair do Google"));
    EXPECT_THAT(legibilityProblems(driver()), IsEmpty());

    // With two networks linked, toggling one only unlinks it. That leaves Google as the last, so
    // the same kind of action on it below signs the player out and shows a notice.
    toggle(APPLE);
    EXPECT_THAT(accounts().returnAllConnnectedNetworks(), ElementsAre("google.com"));
    driver().tap("googleLogin");
    settle();
    EXPECT_FALSE(accounts().user());
    EXPECT_TRUE(driver().find("accountNotice"));
}

TEST_F(Accounts, AnEmailSignInFromTheOptionsReloadsTheSceneOnTheRestoredSave) {
    playerSave().getGame("Humor");
    playerSave().carteira.SetData(12);
    // The balance of 12 is set before the sign-in on the phone. The tablet can only get it through
    // the account, which shows that the save was restored.
    signIn();

    useDevice("tablet");
    openOptions();
    // A QPointer turns null once its item is destroyed. Finding it null after the sign-in proves
    // that the scene was built anew and not merely refreshed.
    const QPointer<QQuickItem> before = scenes().activeItem();
    driver().tap("emailLoginBtn");
    driver().tap("emailField");
    driver().type(kEmail);
    // Return in the email field moves on to the password, which is why no tap comes before the
    // typing; the second Return submits.
    driver().key(Qt::Key_Return);
    driver().type(kPassword);
    driver().key(Qt::Key_Return);
    settle();
    EXPECT_FALSE(before);
    EXPECT_EQ(playerSave().carteira.saldo, 12);
    EXPECT_TRUE(driver().showsText("Sair do email"));

    // The button that opened the form signs out while an email account is signed in.
    driver().tap("emailLoginBtn");
    settle();
    EXPECT_FALSE(accounts().user());
    EXPECT_TRUE(driver().showsText("Você saiu da sua conta."));
}

TEST_F(Accounts, TheAccountCardOfAPlayerWhoCameBackSignedInIsLaidOutInFull) {
    signIn();
    // The player is signed in before this scene is built, so no change of user comes along to
    // correct a card laid out too small.
    useDevice("phone", 60 * 24, "Home");
    tapWhenReady("closeNewsButton");
    tapWhenReady("opcoesButton");
    driver().scrollTo("accountName");
    driver().wait(1);
    EXPECT_TRUE(driver().canTap("emailLoginBtn"));
    checkScreen();
}

TEST_F(Accounts, ASignInDeepInTheOptionsIsConfirmedInView) {
    // Signing in leaves an account behind in the cloud, and signing out clears this device, so the
    // form below starts signed out with an email and password that work.
    signIn();
    cloud().auth().signOut();
    scenes().add("Home", testFile("core/scenes/LongOptions.qml"));
    driver().loadScene("Home");
    settle();
    driver().scrollTo("emailLoginBtn");
    driver().tap("emailLoginBtn");
    driver().tap("emailField");
    driver().type(kEmail);
    driver().key(Qt::Key_Return);
    driver().type(kPassword);
    driver().key(Qt::Key_Return);
    settle();
    driver().wait(1);  // the list glides to the message
    const std::vector<ScreenItem> shown = driver().items();
    // Having the text somewhere in the list is not enough: the item must be reachable, as a
    // message outside the view would go unnoticed.
    EXPECT_TRUE(std::ranges::any_of(shown, [](const ScreenItem& item) {
        return item.reachable && item.text == "Pronto, você entrou na sua conta!";
    }));
}

TEST_F(Accounts, AnAnswerThatFoundNoPanelIsNotShownLaterElsewhere) {
    signIn();
    cloud().auth().signOut();
    scenes().add("Cafe", testFile("core/scenes/SignInOnce.qml"));
    driver().loadScene("Cafe");
    settle();
    driver().tap("emailLoginBtn");
    driver().tap("emailField");
    driver().type(kEmail);
    driver().key(Qt::Key_Return);
    driver().type(kPassword);
    driver().key(Qt::Key_Return);
    settle();
    // Without this check the test could pass for the wrong reason, since a failed sign-in would
    // not leave the message either.
    ASSERT_TRUE(accounts().user());
    scenes().add("Home", testFile("core/scenes/LongOptions.qml"));
    driver().loadScene("Home");
    settle();
    EXPECT_FALSE(driver().showsText("Pronto, você entrou na sua conta!"));
}

TEST_F(Accounts, StartUpFinishesWithoutACloud) {
    // Set in prepare so that the failure is in place when start-up checks its dependencies.
    // Start-up has to log it and still report itself initialized, or whatever waits for that would
    // hang.
    options.prepare = [] { cloud().faults().failing[CloudRequest::DependencyCheck] = CloudError::Code::Internal; };
    useDevice("phone");
    EXPECT_TRUE(accounts().isInitialized());
    EXPECT_TRUE(driver().log().contains("Could not resolve all Firebase dependencies"));
}

TEST_F(Accounts, RemoteValuesAreActiveWhenTheFlagsAreSet) {
    cloud().publishRemoteValue("cenario_cidade", "natal");
    cloud().faults().failing[CloudRequest::RemoteConfig] = CloudError::Code::Unavailable;
    // The first pass meets the fault, which is cleared at the end of the loop body, so the second
    // pass gets the published value. Each pass needs a new object because loading is a one-time
    // affair.
    for (const bool reachable : {false, true}) {
        auto* config = world().addPersistent<RemoteConfigFirebase>();
        // Differs from both expected values, so a signal that never came is not mistaken for an
        // empty value.
        QString seen = "nothing";
        QObject::connect(config, &RemoteConfigFirebase::finishedLoadingChanged,
                         [&] { seen = config->GetStringData("cenario_cidade"); });
        settle();
        EXPECT_EQ(seen, reachable ? "natal" : "");
        EXPECT_EQ(*config->loadSuccess, reachable);
        cloud().faults() = {};
    }
}

TEST_F(Accounts, CodesAndNoncesHaveTheirForm) {
    using namespace Ruvo::Support;
    // The digits and characters are random, so only the form is checked: "ana maria" must give ANA
    // and six digits. A length of zero is refused with an exception instead of giving an empty
    // string.
    EXPECT_THAT(generateFriendCode("ana maria").toStdString(), testing::MatchesRegex("ANA[0-9]{6}"));
    EXPECT_THAT(GenerateRandomString(32).toStdString(), testing::MatchesRegex("[0-9A-Za-z._-]{32}"));
    EXPECT_THROW(GenerateRandomString(0), std::invalid_argument);
    EXPECT_EQ(GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace solvira
