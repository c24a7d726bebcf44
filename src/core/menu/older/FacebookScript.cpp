/*
 * Runs a Facebook login in two stages: the social service obtains a credential, and the
 * authentication service then signs in with it. The button toggles on whether that credential
 * exists, and so does its label. AuthCallback() links the two stages, while AuthStateChanged() can
 * start the second one by itself when a credential is already there. Outcomes are shown through
 * the flowchart, and game time is stopped between the start of a login and its callback.
 */
#include "core/menu/older/FacebookScript.h"

#include "cloud/Cloud.h"
#include "cloud/CloudAuth.h"
#include "cloud/SocialSignIn.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/localization/ZorvelaManager.h"
#include "core/localization/ZorvelaText.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/text/Phrases.h"

namespace solvira {

namespace {

std::optional<Credential> facebookCredential() {
    return service<Cloud>().social().currentCredential(provider::kFacebook);
}

}  // namespace

void FacebookScript::onEnable() {
    mudouIdioma();
    listen(ZorvelaManager::OnLanguageSet, &FacebookScript::mudouIdioma);
    listen(FirebaseAccountsHandler::auth().stateChanged, &FacebookScript::AuthStateChanged);
}

void FacebookScript::onStart() {
    if (!service<Cloud>().social().isConfigured(provider::kFacebook)) {
        logInfo("Failed to Initialize the Facebook SDK");
        show("Conta/Facebook/FalhaAoIniciar", false);
    }
    startRoutine(initializeFirebaseAsync());
}

Routine FacebookScript::initializeFirebaseAsync() {
    co_await until([] { return FirebaseAccountsHandler::instance().isInitialized(); });
    // Called by hand so that the state at this moment is handled without waiting for the next
    // stateChanged event.
    AuthStateChanged();
    mudouIdioma();
    OnFirebaseInit();
}

void FacebookScript::facebookLogin() {
    // An existing credential means the button now reads as a logout, so a tap signs out of
    // Facebook first and then of the account.
    if (!facebookCredential()) return callFacebookLogin();
    service<Cloud>().social().signOut(provider::kFacebook);
    // The reply may come after this component is destroyed. The QPointer is null by then, and the
    // label update is skipped.
    FirebaseAccountsHandler::instance().signOut([script = QPointer(this)] {
        if (script) script->mudouIdioma();
    });
}

void FacebookScript::callFacebookLogin() {
    // A second tap while a login is under way is ignored; covered_ stays true until
    // AuthCallback().
    if (covered_) return;
    coverGame(true);
    service<Cloud>().social().signIn(provider::kFacebook).then(this, [this](const auto&) { AuthCallback(); });
    logInfo("Logou");
}

void FacebookScript::AuthCallback() {
    coverGame(false);
    // The result handed over by signIn() is not read. Whether a credential exists now decides
    // between going on and showing the cancelled message.
    if (facebookCredential()) {
        loginFirebaseWithFacebook();
    } else {
        GeneralGameManager::instance().fbID.clear();
        logInfo("User cancelled login");
        show("Conta/LoginCancelado", false);
    }
    mudouIdioma();
    OnFirebaseInit();
}

void FacebookScript::AuthStateChanged() {
    const CloudUser* user = FirebaseAccountsHandler::user();
    const QString previous = std::exchange(userId_, user ? user->uid : QString());
    // An unchanged id leads to a sign-in with the Facebook credential, if there is one. On the
    // first call with nobody signed in, both ids are empty and therefore equal, so a remembered
    // credential is used. A changed id is only logged.
    if (previous == userId_) return loginFirebaseWithFacebook();
    logInfo(user ? "signed in " + userId_ : "singed out" + previous);
}

void FacebookScript::loginFirebaseWithFacebook() {
    const std::optional<Credential> credential = facebookCredential();
    if (!credential) return;
    FirebaseAccountsHandler::auth()
        .signInWithCredential(*credential)
        .then(this, [this](const Result<CloudUser>& signIn) {
            if (signIn.ok()) {
                logInfo(QString("User signed in successfully: %1 (%2)")
                            .arg(signIn.value().displayName, signIn.value().uid));
                show("Conta/Facebook/Logado", true);
            } else if (signIn.cancelled()) {
                logError("SignInWithCredentialAsync was canceled.");
                show("Conta/LoginCancelado", false);
            } else {
                logError("SignInWithCredentialAsync encountered an error: " + signIn.error().message);
                show("Conta/Facebook/Erro", false);
            }
        });
}

void FacebookScript::mudouIdioma() {
    // Depends on the credential as well as the language, which is why the login and logout paths
    // call this too.
    textFB = facebookCredential() ? ZorvelaText::General::btn_logout() : ZorvelaText::General::btn_login();
}

/// Game time stands still while the network's own screen covers the game.
void FacebookScript::coverGame(bool covered) {
    // The scale is touched only when the state really changes, so the call in onDestroy() leaves
    // game time alone unless this component had stopped it.
    if (std::exchange(covered_, covered) != covered) service<Time>().setScale(covered ? 0 : 1);
}

void FacebookScript::show(const QString& phraseKey, bool success) {
    SignInFeedbackMessage{phrase(phraseKey), success}.showIn(flowchart);
}

}  // namespace solvira
