/*
 * Answers a pending social sign-in from logins in the embedded database. `attemptStarted` keeps
 * the nonce, and a later `submit` checks the input, finds or creates the login and finishes the
 * attempt with a credential.
 */
#include "cloud/embedded/EmbeddedSocialSignIn.h"

#include "cloud/CloudAuth.h"
#include "cloud/embedded/EmbeddedAccounts.h"
#include "cloud/embedded/EmbeddedServer.h"

namespace solvira {

bool EmbeddedSocialSignIn::isConfigured(const QString& providerId) const {
    return providerId == provider::kFacebook || providerId == provider::kGoogle || providerId == provider::kApple;
}

Task<Done> EmbeddedSocialSignIn::submit(const QString& email, const QString& password, Login login) {
    const QString providerId = pendingProvider();
    if (providerId.isEmpty()) return CloudError(CloudError::Code::Cancelled, "No sign-in is under way.");
    // Bad input is answered before `serve`, so it meets neither the injected faults nor the delay.
    if (const auto problem = emailProblem(email)) return *problem;
    if (const auto problem = passwordProblem(password, login == Login::New)) return *problem;

    return server_.serve(CloudRequest::Auth, [&] {
        EmbeddedAccounts accounts(server_.database);
        const QString id = login == Login::New ? accounts.createLogin(providerId, email.trimmed(), password)
                                               : accounts.checkLogin(providerId, email.trimmed(), password);
        const QString token = accounts.issueCredential(id);
        // Reached only if the login and the token succeeded, since a throw above skips it. The
        // attempt finishes at once, while the returned task answers after the server's delay.
        finishAttempt(Credential{.providerId = providerId,
                                 .userId = id,
                                 .idToken = token,
                                 .accessToken = token,
                                 .rawNonce = rawNonce_,
                                 .authorizationCode = {}});
        return Done{};
    });
}

void EmbeddedSocialSignIn::attemptStarted(const QString& /*providerId*/, const QString& rawNonce) {
    rawNonce_ = rawNonce;
}

}  // namespace solvira
