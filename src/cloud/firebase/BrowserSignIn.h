#pragma once

#include "cloud/SocialSignIn.h"
#include "cloud/firebase/FirebaseConfig.h"
#include "cloud/firebase/LoopbackReceiver.h"

namespace solvira {

class Http;

/// What the sign-in needs of the device's browser.
struct Browser {
    /// Returns false when no browser could be opened.
    std::function<bool(const QUrl&)> open;
    /// The words that send the player back from the browser to the game.
    std::function<QString()> returnText;
};

/// Social sign-in as RFC 8252 has it for installed programs: the system browser, a redirect to this computer, and
/// state, nonce and PKCE to tie the answer to the request.
class BrowserSignIn : public SocialSignIn {
public:
    BrowserSignIn(const FirebaseConfig& config, Http& http, Browser browser);

    bool isConfigured(const QString& providerId) const override;

private:
    void attemptStarted(const QString& providerId, const QString& rawNonce) override;
    void attemptEnded() override;

    QUrl authorizationUrl() const;
    bool takeAnswer(const LoopbackReceiver::Fields& answer);
    void redeem(const QString& code);
    Result<Credential> credentialFrom(const QString& idToken, const QString& accessToken, const QString& code) const;
    void fail(CloudError::Code code, const QString& message);

    const FirebaseConfig& config_;
    Http& http_;
    Browser browser_;

    // Of the attempt under way. The receiver is a child, and the context of all that the attempt waits for.
    LoopbackReceiver* receiver_ = nullptr;
    OAuthClient client_;
    QString rawNonce_;
    QString state_;
    QString verifier_;
};

}  // namespace solvira
