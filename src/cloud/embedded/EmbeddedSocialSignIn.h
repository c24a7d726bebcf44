#pragma once

#include "cloud/SocialSignIn.h"

namespace solvira {

class EmbeddedServer;

/// Stands in for the social networks with logins that exist only in the embedded cloud. While an attempt is pending
/// the app shows a sheet, which answers through `submit` or `cancel`.
class EmbeddedSocialSignIn : public SocialSignIn {
public:
    enum class Login { Existing, New };

    explicit EmbeddedSocialSignIn(EmbeddedServer& server) : server_(server) {}

    bool isConfigured(const QString& providerId) const override;

    /// Answers the pending attempt. After a refusal it stays pending, so that the player can try again.
    Task<Done> submit(const QString& email, const QString& password, Login login);

private:
    void attemptStarted(const QString& providerId, const QString& rawNonce) override;

    EmbeddedServer& server_;
    QString rawNonce_;
};

}  // namespace solvira
