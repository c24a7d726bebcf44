/*
 * Carries out sign-up, sign-in, linking and unlinking by running the work on the account register
 * through the server. Signing up or in opens a new session, whereas linking and unlinking keep the
 * present one and only refresh its user. The lambdas capture parameters by reference, so serve has
 * to run them before it returns.
 */
#include "cloud/embedded/EmbeddedAuth.h"

#include "cloud/embedded/EmbeddedServer.h"

namespace solvira {

EmbeddedAuth::EmbeddedAuth(EmbeddedServer& server, std::unique_ptr<SessionStore> store)
    : CloudAuth(std::move(store)), server_(server), accounts_(server.database) {}

CloudUser EmbeddedAuth::caller() {
    const QString uid = session() ? accounts_.uidOfSession(session()->secret) : QString();
    if (!uid.isEmpty()) return accounts_.user(uid);
    // Dropped before the throw, so that a secret the database does not know is not presented
    // again.
    if (session()) setSession(std::nullopt);
    throw CloudError(CloudError::Code::PermissionDenied, "Permission denied: nobody is signed in.");
}

Task<CloudAuth::Session> EmbeddedAuth::requestSignUp(const QString& email, const QString& password) {
    return server_.serve(CloudRequest::Auth,
                         [&] { return openSession(accounts_.createLogin(provider::kPassword, email, password)); });
}

Task<CloudAuth::Session> EmbeddedAuth::requestSignIn(const QString& email, const QString& password) {
    return server_.serve(CloudRequest::Auth,
                         [&] { return openSession(accounts_.checkLogin(provider::kPassword, email, password)); });
}

Task<CloudAuth::Session> EmbeddedAuth::requestCredentialSignIn(const Credential& credential) {
    return server_.serve(CloudRequest::Auth, [&] { return openSession(accounts_.loginOf(credential)); });
}

Task<CloudAuth::Session> EmbeddedAuth::requestLink(const Credential& credential) {
    return server_.serve(CloudRequest::Auth, [&] {
        // Has to come first: it throws when nobody is signed in, which is why session() can be
        // dereferenced below.
        const QString uid = caller().uid;
        accounts_.link(accounts_.loginOf(credential), uid);
        return Session{accounts_.user(uid), session()->secret};
    });
}

Task<CloudAuth::Session> EmbeddedAuth::requestUnlink(const QString& providerId) {
    return server_.serve(CloudRequest::Auth, [&] {
        const QString uid = caller().uid;
        accounts_.unlink(providerId, uid);
        return Session{accounts_.user(uid), session()->secret};
    });
}

CloudAuth::Session EmbeddedAuth::openSession(const QString& loginId) {
    // Must precede user(), which finds the logins by the uid that this call may have just
    // assigned.
    const QString uid = accounts_.accountOf(loginId);
    return {accounts_.user(uid), accounts_.openSession(uid)};
}

}  // namespace solvira
