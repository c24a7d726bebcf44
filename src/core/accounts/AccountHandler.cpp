/*
 * Drives the e-mail account form: it sends sign-up and sign-in requests, shows the outcome and
 * mirrors the account's state for the screen. Both requests set busy, and their callbacks go
 * through succeeded(), which clears it and handles failures; only the success messages differ.
 * Where the scene is reloaded, the message is handed to FirebaseAccountsHandler, which outlives
 * the scene, instead of being shown at once.
 */
#include "core/accounts/AccountHandler.h"

#include "cloud/CloudAuth.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/localization/ZorvelaText.h"
#include "engine/Log.h"
#include "engine/text/Phrases.h"

namespace solvira {

namespace {

QString describe(const CloudUser& user) {
    return QString("%1 (%2)").arg(user.displayName, user.uid);
}

}  // namespace

QString AccountHandler::GetErrorMessage(AuthError errorCode) {
    switch (errorCode) {
        case AuthError::AccountExistsWithDifferentCredentials: return phrase("Conta/Erro/ContaExiste");
        case AuthError::EmailAlreadyInUse: return phrase("Conta/Erro/EmailEmUso");
        case AuthError::InvalidEmail: return phrase("Conta/Erro/EmailInvalido");
        case AuthError::WrongPassword: return phrase("Conta/Erro/SenhaIncorreta");
        case AuthError::UserNotFound: return phrase("Conta/Erro/ContaNaoExiste");
        case AuthError::WeakPassword: return phrase("Conta/Erro/SenhaFraca");
        case AuthError::MissingEmail: return phrase("Conta/Erro/EmailEmBranco");
        case AuthError::MissingPassword: return phrase("Conta/Erro/SenhaEmBranco");
        default: return phrase("Conta/Erro/Outro");
    }
}

void AccountHandler::createNewUser() {
    if (busy) return;
    // Tested before busy is set, so after a mismatch the player can correct the form and send it
    // again.
    if (newPassword_ != confirmPassword_) return showError(phrase("Conta/SenhasDiferentes"));
    busy = true;
    FirebaseAccountsHandler::auth()
        .createUser(newEmail_, newPassword_)
        .then(this, [this](const Result<CloudUser>& result) {
            if (!succeeded("CreateUserWithEmailAndPasswordAsync", result)) return;
            logInfo("Firebase user created successfully: " + describe(result.value()));
            const SignInFeedbackMessage created{phrase("Conta/UsuarioCriado"), true};
            if (reloadsScene) return FirebaseAccountsHandler::instance().endLogin(created);
            created.showIn(flowchart);
        });
}

void AccountHandler::login() {
    if (busy) return;
    busy = true;
    FirebaseAccountsHandler::auth()
        .signInWithEmail(newEmail_, newPassword_)
        .then(this, [this](const Result<CloudUser>& result) {
            if (!succeeded("SignInWithEmailAndPasswordAsync", result)) return;
            logInfo("User signed in successfully: " + describe(result.value()));
            // The reload that follows takes the form away, so the player is told where the sign-in went.
            const SignInFeedbackMessage signedIn{phrase("Conta/Entrou"), true};
            if (reloadsScene) FirebaseAccountsHandler::instance().endLogin(signedIn);
        });
}

/// Ends a request: closes the form after a success, and tells the player about anything else.
bool AccountHandler::succeeded(const QString& request, const Result<CloudUser>& result) {
    // Cleared first, whatever the outcome, or the form would accept no further request.
    busy = false;
    if (result.ok()) {
        // This also clears both passwords. After an error the form and its contents stay, so that
        // the player can correct them.
        showMenu();
    } else if (result.cancelled()) {
        logError(request + " was canceled.");
    } else {
        logError(request + " encountered an error: " + result.error().message);
        // A missing connection can show in either of two ways: as the general Unavailable code or
        // as the authentication service's own network error. Both get the same text. Unavailable
        // is also the code for a status of 500 or more.
        const bool offline = result.failedWith(CloudError::Code::Unavailable) ||
                             result.error().authError == AuthError::NetworkRequestFailed;
        showError(offline ? phrase("Conta/SemInternet") : GetErrorMessage(result.error().authError));
    }
    return result.ok();
}

void AccountHandler::logout() {
    // Said as the social sign-outs say it, in place of what the sign-in said.
    FirebaseAccountsHandler::instance().signOut([handler = QPointer(this)] {
        // Signing out can wait several seconds for the save's upload, and this screen may be
        // destroyed by then. The QPointer is null in that case and the message is dropped.
        if (handler) SignInFeedbackMessage{ZorvelaText::General::logged_out(), true}.showIn(handler->flowchart);
    });
}

void AccountHandler::showEmailLogin() {
    // The same button signs in and out, and its phrase is chosen in showAccount() by the same
    // test.
    if (FirebaseAccountsHandler::user()) return logout();
    emailLogin = true;
    createEmail = false;
    menuButtons = false;
}

void AccountHandler::showCreateEmail() {
    // Of these three flags exactly one is set at a time, here as in the other two show methods.
    emailLogin = false;
    createEmail = true;
    menuButtons = false;
}

void AccountHandler::showMenu() {
    emailLogin = false;
    createEmail = false;
    menuButtons = true;
    // The typed address is kept, so only the passwords have to be entered again.
    newPassword_.clear();
    confirmPassword_.clear();
}

// Runs whenever the component is enabled or updated, so it only copies the current state and may
// be repeated at will. An account without an address is shown by its display name.
void AccountHandler::showAccount() {
    const CloudUser* user = FirebaseAccountsHandler::user();
    textLoginEmailBtn = user ? "Conta/SairEmail" : "Conta/EntrarEmail";
    accountName = !user ? QString() : user->email.isEmpty() ? user->displayName : user->email;
    signedInElsewhere = FirebaseAccountsHandler::loggedAccountsCount() > 0;
}

void AccountHandler::showError(const QString& text) {
    SignInFeedbackMessage{text, false}.showIn(flowchart);
}

}  // namespace solvira
