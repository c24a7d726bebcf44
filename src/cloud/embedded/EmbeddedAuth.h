#pragma once

#include "cloud/CloudAuth.h"
#include "cloud/embedded/EmbeddedAccounts.h"

namespace solvira {

class EmbeddedServer;

class EmbeddedAuth : public CloudAuth {
public:
    EmbeddedAuth(EmbeddedServer& server, std::unique_ptr<SessionStore> store);

    /// The account that the session's secret proves, as the database knows it. Throws `PermissionDenied` when there is
    /// none; a session that the database does not know is signed out.
    CloudUser caller();

private:
    Task<Session> requestSignUp(const QString& email, const QString& password) override;
    Task<Session> requestSignIn(const QString& email, const QString& password) override;
    Task<Session> requestCredentialSignIn(const Credential& credential) override;
    Task<Session> requestLink(const Credential& credential) override;
    Task<Session> requestUnlink(const QString& providerId) override;

    Session openSession(const QString& loginId);

    EmbeddedServer& server_;
    EmbeddedAccounts accounts_;
};

}  // namespace solvira
