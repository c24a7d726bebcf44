/*
 * Turns the state of the cloud's social sign-in into what the prompt displays. Changes of the
 * pending provider arrive in followAttempt(), which chooses between the local form and the wait
 * for the browser; networks that are not configured arrive in reportUnavailable(). The form's
 * input goes back through submit(), and a refusal returns as a phrase key under one of the two
 * fields.
 */
#include "app/cloud/SocialSignInPrompt.h"

#include "cloud/Cloud.h"
#include "cloud/embedded/EmbeddedSocialSignIn.h"
#include "engine/Log.h"

namespace solvira {
namespace {

SocialSignIn& social() {
    return service<Cloud>().social();
}

/// Null when the real networks do the asking.
EmbeddedSocialSignIn* localSocial() {
    return dynamic_cast<EmbeddedSocialSignIn*>(&social());
}

/// "google.com" gives "Google".
QString networkName(const QString& providerId) {
    return providerId.left(1).toUpper() + providerId.section(u'.', 0, 0).mid(1);
}

// Empty when the error does not concern the email, which tells submit() to put the complaint under
// the password.
QString emailPhrase(AuthError error) {
    switch (error) {
        case AuthError::MissingEmail:
        case AuthError::InvalidEmail: return "Nuvem/EmailInvalido";
        case AuthError::UserNotFound: return "Nuvem/ContaInexistente";
        case AuthError::EmailAlreadyInUse: return "Nuvem/ContaExistente";
        default: return {};
    }
}

// Takes whatever emailPhrase() leaves, and its default ensures that every refusal shows some
// message.
QString passwordPhrase(AuthError error) {
    switch (error) {
        case AuthError::MissingPassword: return "Nuvem/SenhaEmBranco";
        case AuthError::WeakPassword: return "Nuvem/SenhaCurta";
        case AuthError::WrongPassword: return "Nuvem/SenhaErrada";
        default: return "Nuvem/Falha";
    }
}

}  // namespace

void SocialSignInPrompt::submit(const QString& email, const QString& password) {
    using Login = EmbeddedSocialSignIn::Login;
    // followAttempt() sets this flag just when localSocial() is not null, so the pointer below can
    // be used without a check.
    if (!askingLocally) return;
    clearProblems();
    localSocial()
        ->submit(email, password, creating ? Login::New : Login::Existing)
        .then(this, [this](const Result<Done>& result) {
            if (result.ok()) return;
            logInfo("The local sign-in was refused. " + result.error().message);
            emailProblem = emailPhrase(result.error().authError);
            // At most one field complains. WrongPassword, for instance, has no email phrase, so
            // "Nuvem/SenhaErrada" goes under the password.
            if (emailProblem->isEmpty()) passwordProblem = passwordPhrase(result.error().authError);
        });
}

void SocialSignInPrompt::switchMode() {
    creating = !creating;
    clearProblems();
}

void SocialSignInPrompt::clearProblems() {
    emailProblem = QString();
    passwordProblem = QString();
}

void SocialSignInPrompt::dismiss() {
    // followAttempt() leaves this flag alone, so the news stays up until the player dismisses it.
    unavailable = false;
    social().cancel();
}

void SocialSignInPrompt::onEnable() {
    listen(social().pendingChanged, &SocialSignInPrompt::followAttempt);
    listen(social().notConfigured, &SocialSignInPrompt::reportUnavailable);
    // An attempt may have begun before this component was enabled, and its signal would have been
    // missed.
    followAttempt();
}

void SocialSignInPrompt::followAttempt() {
    const QString providerId = social().pendingProvider();
    const bool pending = !providerId.isEmpty();
    if (pending) network = networkName(providerId);
    // Each attempt starts with a clean form that checks an existing login.
    creating = false;
    clearProblems();
    // While an attempt is pending exactly one of these two is true; otherwise both are false.
    askingLocally = pending && localSocial();
    waitingForBrowser = pending && !localSocial();
}

void SocialSignInPrompt::reportUnavailable(QString providerId) {
    network = networkName(providerId);
    unavailable = true;
}

}  // namespace solvira
