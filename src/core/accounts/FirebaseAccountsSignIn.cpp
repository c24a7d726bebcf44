// The sign-in and sign-out operations of FirebaseAccountsHandler.

#include "cloud/Cloud.h"
#include "cloud/CloudAuth.h"
#include "cloud/SocialSignIn.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/localization/ZorvelaText.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/stage/Scenes.h"
#include "engine/text/Phrases.h"
#include "platform/Preferences.h"
#include "platform/SecureStorage.h"

namespace solvira {

using namespace SocialNetwork;

namespace {

// Holds the user id of the credential taken by AppleCredentialHandler; firebaseLogin removes it
// for another network, and logout removes it for Apple.
constexpr const char* kAppleUserKey = "AppleUID";

SocialSignIn& social() {
    return service<Cloud>().social();
}

SignInFeedbackMessage loginError(SOCIAL_NETWORK network) {
    return {ZorvelaText::General::login_error() + ' ' + GetSocialName(network), false};
}

// Log text such as "Ana@Google (uid)". All three values go into one arg call, so a "%1" inside a
// display name is not taken for a placeholder.
QString describe(const CloudUser& user, SOCIAL_NETWORK network) {
    return QString("%1@%2 (%3)").arg(user.displayName, GetSocialName(network), user.uid);
}

}  // namespace

// The logout branches off before startLogin, so this method sets authenticating_ only for a
// sign-in. The result of startLogin can be ignored, because the first check has already turned
// away a second attempt.
void FirebaseAccountsHandler::toggle(SOCIAL_NETWORK network) {
    if (authenticating_) return;
    if (CheckAccountStatus(network)) return logout(network);
    startLogin();
    switch (network) {
        case FACEBOOK: return callFacebookLogin();
        case GOOGLE: return GoogleAuthenticate();
        case APPLE: return appleSignIn(true);
        // ANONIMOUS has no provider to ask, so the attempt just started is closed at once;
        // otherwise authenticating_ would stay true and block later calls.
        default: return endLogin();
    }
}

// The exchange sets the flag and returns its old value: the first caller gets false and goes on,
// while one that comes during an attempt gets true and leaves without a second OnLoginStarts. The
// flag is set before the event, so listeners already see isAuthenticating() as true.
bool FirebaseAccountsHandler::startLogin() {
    if (std::exchange(authenticating_, true)) return false;
    OnLoginStarts();
    return true;
}

// Flag, message and scene are set before OnLoginEnds, so listeners find the attempt closed and its
// outcome in place. A call without feedback also discards an older message.
void FirebaseAccountsHandler::endLogin(std::optional<SignInFeedbackMessage> feedback) {
    authenticating_ = false;
    message_ = std::move(feedback);
    messageScene_ = scenes().activeName();
    // Linking changes the networks without changing the user.
    noteAccount();
    OnLoginEnds();
}

// The provider only yields a credential; firebaseLogin then uses it for the cloud account. A
// cancel at this step ends without a message, while any other failure shows one that names the
// network.
void FirebaseAccountsHandler::callFacebookLogin() {
    social().signIn(provider::kFacebook).then(this, [this](const Result<Credential>& login) {
        if (login.ok()) return firebaseLogin(FACEBOOK, login.value());
        if (login.cancelled()) {
            logInfo("User cancelled login");
            return endLogin();
        }
        logError("Facebook login encountered an error: " + login.error().message);
        endLogin(loginError(FACEBOOK));
    });
}

// Takes the same path as Facebook, except that a failure shows its own phrase instead of
// loginError.
void FirebaseAccountsHandler::GoogleAuthenticate() {
    social().signIn(provider::kGoogle).then(this, [this](const Result<Credential>& login) {
        if (login.ok()) return firebaseLogin(GOOGLE, login.value());
        if (login.cancelled()) {
            logInfo("Google SignInCancelled");
            return endLogin();
        }
        logError("Google sign-in encountered an error: " + login.error().message);
        endLogin({{phrase("Conta/ErroGoogle"), false}});
    });
}

// Signs out before using the credential, so this path changes accounts and does not link. The
// lambda copies the network and the credential because the sign-in has to wait for signOut to
// finish.
void FirebaseAccountsHandler::firebaseLogin(SOCIAL_NETWORK network, const Credential& credential) {
    // Apple is left out because AppleCredentialHandler has just written this key.
    if (network != APPLE) service<Preferences>().remove(kAppleUserKey);
    signOut([this, network, credential] { credentialSignIn(network, credential); });
}

// All three outcomes reach endLogin, which clears authenticating_. Unlike a cancel at the
// provider, a cancel here does show a message.
void FirebaseAccountsHandler::credentialSignIn(SOCIAL_NETWORK network, const Credential& credential) {
    auth().signInWithCredential(credential).then(this, [this, network](const Result<CloudUser>& signIn) {
        if (signIn.ok()) {
            logInfo("User signed in successfully: " + describe(signIn.value(), network));
            logProviders("firebaseLogin");
            return endLogin({{ZorvelaText::General::logged_in(), true}});
        }
        if (signIn.cancelled()) {
            logError("SignInWithCredentialAsync was canceled.");
            return endLogin({{ZorvelaText::General::login_cancelled(), false}});
        }
        logError("SignInWithCredentialAsync encountered an error while linking - False: " + signIn.error().message);
        endLogin(loginError(network));
    });
}

void FirebaseAccountsHandler::appleSignIn(bool allowLinking) {
    social().signIn(provider::kApple, rawNonce_).then(this, [this, allowLinking](const Result<Credential>& login) {
        // The account is looked up when the credential arrives, not when the attempt began. If
        // someone is signed in by then, the credential is linked to that account; otherwise it
        // signs in directly.
        if (login.ok()) return appleProviderSignIn(login.value(), allowLinking && user());
        endWithoutApple(login.error());
    });
}

void FirebaseAccountsHandler::appleProviderSignIn(const Credential& credential, bool linking) {
    const Task<CloudUser> request = linking ? auth().link(credential) : auth().signInWithCredential(credential);
    request.then(this, [this, credential, linking](const Result<CloudUser>& signIn) {
        // A failed link, whatever the reason, is tried again as a plain sign-in with the same
        // credential. The retry passes false for linking, so a second failure goes to
        // endWithoutApple and the calls cannot loop.
        if (!signIn.ok()) return linking ? appleProviderSignIn(credential, false) : endWithoutApple(signIn.error());
        logInfo(QString("User signed in successfully: %1 (%2)").arg(signIn.value().displayName, signIn.value().uid));
        endLogin();
    });
}

void FirebaseAccountsHandler::endWithoutApple(const CloudError& error) {
    if (error.code == CloudError::Code::Cancelled) {
        logError("SignInWithProviderAsync was canceled.");
        return endLogin();
    }
    logError("SignInWithProviderAsync encountered an error: " + error.message);
    endLogin(loginError(APPLE));
}

void FirebaseAccountsHandler::appleOniOSLogin() {
    // This entry does not pass through toggle, so it must turn away a second attempt itself.
    if (!startLogin()) return;
    // Unlike appleSignIn, this route never links: its credential goes on to firebaseLogin, which
    // signs out first. A cancel is handled like any other error and shows the message.
    social().signIn(provider::kApple, rawNonce_).then(this, [this](const Result<Credential>& login) {
        if (login.ok()) return AppleCredentialHandler(login.value());
        logInfo("appleOniOSLogin encountered an error: " + login.error().message);
        endLogin(loginError(APPLE));
    });
}

// The three values are written before the cloud sign-in is tried, whether or not it then succeeds.
void FirebaseAccountsHandler::AppleCredentialHandler(const Credential& credential) {
    service<Preferences>().setText(kAppleUserKey, credential.userId);
    service<SecureStorage>().write("AppleC", credential.authorizationCode);
    service<SecureStorage>().write("AppleT", credential.idToken);
    firebaseLogin(APPLE, credential);
}

void FirebaseAccountsHandler::logout(SOCIAL_NETWORK network) {
    const SignInFeedbackMessage loggedOut{ZorvelaText::General::logged_out(), true};
    if (network == APPLE) service<Preferences>().remove(kAppleUserKey);
    social().signOut(GetNetworkProviderId(network));
    GeneralGameManager::PlayerName->clear();
    GeneralGameManager::PlayerCode->clear();
    logInfo("Sending this code to firebase.");
    // With Google alone the count is 1 and the whole account is signed out. With Google and
    // Facebook it is 2, so only the given network is unlinked and the user stays signed in.
    if (loggedAccountsCount() < 2) {
        signOut([this, loggedOut] { message_ = loggedOut; });
        return;
    }
    auth()
        .unlink(GetNetworkProviderId(network))
        .then(this, [this, network, loggedOut](const Result<CloudUser>& unlink) {
            // Both failures return before message_ is set, so the logged-out text appears only
            // after a successful unlink.
            if (unlink.cancelled()) return logError("Unlink Account was canceled.");
            if (!unlink.ok()) return logError("Unlink Account encountered an error: " + unlink.error().message);
            logInfo("Credentials successfully unlinked from user: " + describe(unlink.value(), network));
            logProviders("logout");
            // An unlink leaves the user the same, so the changed set of networks has to be noted
            // here, as endLogin does after linking.
            noteAccount();
            message_ = loggedOut;
        });
}

}  // namespace solvira
