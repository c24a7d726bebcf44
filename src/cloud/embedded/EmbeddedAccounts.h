#pragma once

#include "cloud/CloudUser.h"

namespace solvira {

class EmbeddedDatabase;

/// The embedded cloud's register of logins, accounts and sessions. A login is an e-mail address and a password for one
/// provider; an account is the set of logins that share a user id. Refusals are thrown as `CloudError`.
class EmbeddedAccounts {
public:
    explicit EmbeddedAccounts(EmbeddedDatabase& database) : database_(database) {}

    /// Returns the new login's id.
    QString createLogin(const QString& providerId, const QString& email, const QString& password);
    /// Returns the login's id when the password is right.
    QString checkLogin(const QString& providerId, const QString& email, const QString& password);

    /// A token that stands for the login until the next one is issued.
    QString issueCredential(const QString& loginId);
    QString loginOf(const Credential& credential);

    /// The user id of the login's account, which is created at its first use.
    QString accountOf(const QString& loginId);
    void link(const QString& loginId, const QString& uid);
    void unlink(const QString& providerId, const QString& uid);
    CloudUser user(const QString& uid);

    /// Returns the secret that proves the sign-in from now on.
    QString openSession(const QString& uid);
    /// Empty when the secret is unknown.
    QString uidOfSession(const QString& secret);

private:
    EmbeddedDatabase& database_;
};

}  // namespace solvira
