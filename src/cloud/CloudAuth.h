#pragma once

#include "cloud/CloudUser.h"
#include "cloud/Task.h"
#include "engine/Event.h"

namespace solvira {

/// Where the sign-in waits between runs. What it is given is a secret.
class SessionStore {
public:
    virtual ~SessionStore() = default;

    /// The text is empty when nothing is kept.
    virtual Task<QString> read() = 0;
    /// An empty text forgets the session.
    virtual void write(const QString& session) = 0;
};

/// The refusal that an e-mail address earns before any service is asked, if any.
std::optional<CloudError> emailProblem(const QString& email);
/// Likewise for a password; only a new one must be strong enough.
std::optional<CloudError> passwordProblem(const QString& password, bool isNew);

/// Accounts. Refusals carry an `AuthError`; a failed attempt leaves the current user signed in.
class CloudAuth : public QObject {
public:
    /// Raised, from the event loop, when the signed-in user id has changed. `currentUser` changes before that.
    Event<> stateChanged;

    /// Ends once the previous run's sign-in is back, even offline. `Cloud::checkDependencies` waits for it.
    Task<Done> restored() const { return restored_; }
    /// The signed-in account, or null. Do not keep the pointer.
    const CloudUser* currentUser() const { return session_ ? &session_->user : nullptr; }

    /// Creates an account and signs it in.
    Task<CloudUser> createUser(const QString& email, const QString& password);
    Task<CloudUser> signInWithEmail(const QString& email, const QString& password);
    /// Signs in to the credential's account, creating it at its first use.
    Task<CloudUser> signInWithCredential(const Credential& credential);
    /// Adds the credential's network to the signed-in account.
    Task<CloudUser> link(const Credential& credential);
    /// Takes a network off the signed-in account.
    Task<CloudUser> unlink(const QString& providerId);
    /// Takes effect at once; attempts under way end `Cancelled`.
    void signOut();

protected:
    struct Session {
        CloudUser user;
        /// What proves the sign-in to the service in later runs.
        QString secret;
    };

    explicit CloudAuth(std::unique_ptr<SessionStore> store);

    const std::optional<Session>& session() const { return session_; }
    void setSession(std::optional<Session> session);

    virtual Task<Session> requestSignUp(const QString& email, const QString& password) = 0;
    virtual Task<Session> requestSignIn(const QString& email, const QString& password) = 0;
    virtual Task<Session> requestCredentialSignIn(const Credential& credential) = 0;
    virtual Task<Session> requestLink(const Credential& credential) = 0;
    virtual Task<Session> requestUnlink(const QString& providerId) = 0;

private:
    void restore(const QString& stored);
    Task<CloudUser> adopt(const Task<Session>& request);

    std::unique_ptr<SessionStore> store_;
    std::optional<Session> session_;
    Task<Done> restored_;
    int signOuts_ = 0;
};

}  // namespace solvira
