#pragma once

#include <QDateTime>

#include "cloud/CloudAuth.h"
#include "cloud/firebase/FirebaseConfig.h"
#include "cloud/firebase/Http.h"

namespace solvira {

/// Firebase Authentication over the Identity Toolkit and Secure Token interfaces. The session's secret is the refresh
/// token; ID tokens live in memory only.
class FirebaseAuth : public CloudAuth {
public:
    FirebaseAuth(const FirebaseConfig& config, Http& http, std::unique_ptr<SessionStore> store);

    /// A valid ID token of the current user, refreshed if need be; empty when nobody is signed in. A session that the
    /// service has revoked is signed out.
    Task<QString> idToken();
    /// A service did not accept the ID token: the next one is fetched anew.
    void dropIdToken() { token_ = {}; }

private:
    struct Token {
        QString refreshToken;
        Task<QString> idToken;
        /// Invalid while the token is on its way. By the device's own clock, which also runs while it sleeps.
        QDateTime renewAt;
    };

    Task<Session> requestSignUp(const QString& email, const QString& password) override;
    Task<Session> requestSignIn(const QString& email, const QString& password) override;
    Task<Session> requestCredentialSignIn(const Credential& credential) override;
    Task<Session> requestLink(const Credential& credential) override;
    Task<Session> requestUnlink(const QString& providerId) override;

    Task<QJsonObject> call(const QString& method, const QJsonObject& arguments);
    Task<QJsonObject> post(const HttpRequest& request);
    Task<Session> signIn(const QString& method, QJsonObject arguments);
    Task<Session> lookUp(const QString& idToken, const QString& refreshToken);
    Result<QString> takeRefreshed(const QString& refreshToken, const Result<QJsonObject>& answer);

    const FirebaseConfig& config_;
    Http& http_;
    Token token_;
};

}  // namespace solvira
