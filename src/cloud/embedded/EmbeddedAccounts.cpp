/*
 * Keeps logins, credentials and sessions as database rows. An account has no row of its own here:
 * it exists as the uid that its logins carry, which accountOf or link fills in and unlink clears.
 * A sign-in first finds the login, by password or by credential, then asks for its account and
 * opens a session. Tokens and session secrets are stored only as SHA-256 digests, so a presented
 * one is hashed before it is looked up.
 */
#include "cloud/embedded/EmbeddedAccounts.h"

#include "cloud/CloudError.h"
#include "cloud/Secrets.h"
#include "cloud/embedded/EmbeddedDatabase.h"

namespace solvira {
namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Hex digits kept of a SHA-256 digest: 28 of 64, which is 112 bits.
constexpr int kIdLength = 28;

// Stored hashes depend on these.
constexpr quint64 kScryptCost = 1 << 15;
// Together with the cost this sets scrypt's memory: 128 * 32768 * 8 bytes, or 32 MiB for each
// hash.
constexpr int kScryptBlockSize = 8;
constexpr int kScryptLanes = 1;

QByteArray hashPassword(const QString& password, const QByteArray& salt) {
    return scrypt(password.toUtf8(), salt, kScryptCost, kScryptBlockSize, kScryptLanes, kHashBytes);
}

/// Ids are no secret, so they are derived rather than drawn: the same play then gives the same ids.
QString idFrom(const QString& origin) {
    return QString::fromLatin1(sha256(origin).toHex().left(kIdLength));
}

}  // namespace

QString EmbeddedAccounts::createLogin(const QString& providerId, const QString& email, const QString& password) {
    // The address is lowercased here, in the row and in checkLogin, so "Ana@x" and "ana@x" are one
    // login. The provider is part of the id, so the same address at two providers makes two
    // logins.
    const QString id = idFrom(providerId + u' ' + email.toLower());
    const QByteArray salt = randomBytes(kSaltBytes);
    // On a conflict the insert is ignored and returns no row, which is how a taken address shows.
    // Checking and inserting in one statement leaves no gap for another copy of the game. The
    // final NULL is the uid: the login has no account yet.
    const auto created = database_.run("INSERT OR IGNORE INTO logins VALUES (?, ?, ?, ?, ?, NULL) RETURNING id",
                                       {id, providerId, email.toLower(), salt, hashPassword(password, salt)});
    if (created.isEmpty()) throw CloudError(AuthError::EmailAlreadyInUse, "The e-mail address is already in use.");
    return id;
}

QString EmbeddedAccounts::checkLogin(const QString& providerId, const QString& email, const QString& password) {
    const auto rows = database_.run("SELECT id, salt, hash FROM logins WHERE provider = ? AND email = ?",
                                    {providerId, email.toLower()});
    if (rows.isEmpty()) throw CloudError(AuthError::UserNotFound, "No account has this e-mail address.");
    const QByteArray stored = rows[0][2].toByteArray();
    // The salt stored with the login has to be used; a fresh one would give a different hash for
    // the right password.
    const QByteArray given = hashPassword(password, rows[0][1].toByteArray());
    if (!sameBytes(stored, given)) {
        throw CloudError(AuthError::WrongPassword, "The password is wrong.");
    }
    return rows[0][0].toString();
}

QString EmbeddedAccounts::issueCredential(const QString& loginId) {
    const QString token = randomToken();
    // Removing the earlier row is what ends the previous token.
    database_.run("DELETE FROM credentials WHERE login = ?", {loginId});
    database_.run("INSERT INTO credentials VALUES (?, ?)", {sha256(token), loginId});
    return token;
}

QString EmbeddedAccounts::loginOf(const Credential& credential) {
    // The access token counts only when there is no id token.
    const QString token = credential.idToken.isEmpty() ? credential.accessToken : credential.idToken;
    // The provider must match as well, so a token issued for one network is not accepted under the
    // name of another.
    const QVariant id =
        database_.value("SELECT id FROM credentials JOIN logins ON id = login WHERE digest = ? AND provider = ?",
                        {sha256(token), credential.providerId});
    if (!id.isValid()) throw CloudError(AuthError::InvalidCredential, "The credential is not valid.");
    return id.toString();
}

QString EmbeddedAccounts::accountOf(const QString& loginId) {
    // The serial number keeps a login that was unlinked from returning to its former account.
    const QString freshUid = idFrom(loginId + QString::number(database_.nextSerial()));
    // coalesce keeps a uid that is already set and takes the fresh one only for NULL, so repeated
    // sign-ins reach the same account.
    return database_.value("UPDATE logins SET uid = coalesce(uid, ?) WHERE id = ? RETURNING uid", {freshUid, loginId})
        .toString();
}

void EmbeddedAccounts::link(const QString& loginId, const QString& uid) {
    // The condition on NULL makes the update miss a login that already has an account, even if it
    // is this very one; the empty result then becomes the refusal.
    if (database_.run("UPDATE logins SET uid = ? WHERE id = ? AND uid IS NULL RETURNING id", {uid, loginId})
            .isEmpty()) {
        throw CloudError(AuthError::CredentialAlreadyInUse, "The credential belongs to another account.");
    }
}

void EmbeddedAccounts::unlink(const QString& providerId, const QString& uid) {
    // Only the tie is cut: the login and its password remain, and its next sign-in starts a new
    // account.
    database_.run("UPDATE logins SET uid = NULL WHERE uid = ? AND provider = ?", {uid, providerId});
}

CloudUser EmbeddedAccounts::user(const QString& uid) {
    CloudUser user;
    user.uid = uid;
    // The fixed order decides whose details stand for the account: the first login with an e-mail
    // address gives the address, and the first with a name gives the name. Password logins bring
    // no name; for other providers "ana@x" becomes "ana".
    for (const auto& row :
         database_.run("SELECT provider, id, email FROM logins WHERE uid = ? ORDER BY rowid", {uid})) {
        const QString providerId = row[0].toString();
        const QString email = row[2].toString();
        const QString name = providerId == provider::kPassword ? QString() : email.section(u'@', 0, 0);
        user.providers.append({providerId, row[1].toString(), name, email});
        if (user.email.isEmpty()) user.email = email;
        if (user.displayName.isEmpty()) user.displayName = name;
    }
    return user;
}

QString EmbeddedAccounts::openSession(const QString& uid) {
    const QString secret = randomToken();
    database_.run("INSERT INTO sessions VALUES (?, ?)", {sha256(secret), uid});
    return secret;
}

QString EmbeddedAccounts::uidOfSession(const QString& secret) {
    return database_.value("SELECT uid FROM sessions WHERE digest = ?", {sha256(secret)}).toString();
}

}  // namespace solvira
