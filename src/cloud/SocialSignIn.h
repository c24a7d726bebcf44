#pragma once

#include <QHash>

#include "cloud/CloudUser.h"
#include "cloud/Task.h"
#include "engine/Event.h"

namespace solvira {

/// The social networks' own sign-in. It yields a credential, which `CloudAuth` turns into an account.
class SocialSignIn : public QObject {
public:
    /// `pendingProvider` has changed.
    Event<> pendingChanged;
    /// Somebody tried a network that is not configured; carries its provider id.
    Event<QString> notConfigured;

    /// False when the settings lack this network's client id; `signIn` then fails with `NotConfigured`.
    virtual bool isConfigured(const QString& providerId) const = 0;

    /// Asks the player to sign in to the network. Ends `Cancelled` when the player gives up or another attempt
    /// starts. The network is shown the SHA-256 of `rawNonce`; without one, a random nonce is used.
    Task<Credential> signIn(const QString& providerId, const QString& rawNonce = {});
    /// Gives up the attempt under way, if any.
    void cancel();
    /// The network of the attempt under way; empty when there is none.
    QString pendingProvider() const { return attempt_ ? attempt_->providerId : QString(); }

    /// The credential that the network gave in this run, if the player has not signed out of it since.
    std::optional<Credential> currentCredential(const QString& providerId) const;
    void signOut(const QString& providerId);

protected:
    virtual void attemptStarted(const QString& /*providerId*/, const QString& /*rawNonce*/) {}
    virtual void attemptEnded() {}
    void finishAttempt(Result<Credential> result);

private:
    struct Attempt {
        QString providerId;
        Task<Credential> task;
    };

    std::optional<Attempt> attempt_;
    QHash<QString, Credential> credentials_;
};

}  // namespace solvira
