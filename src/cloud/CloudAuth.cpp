/*
 * Keeps the signed-in session in step with its stored copy and runs the account requests. Input is
 * checked locally first, then a request virtual asks the service, and adopt turns its answer into
 * the current session through setSession, which also saves it. At construction the stored session
 * is read back, unless a newer sign-in or sign-out has overtaken it. The sign-out counter lets
 * late answers be recognised and dropped.
 */
#include "cloud/CloudAuth.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "cloud/Later.h"

namespace solvira {
namespace {

constexpr int kShortestPassword = 6;

// The keys must match those that userFromJson reads, or sessions that are already stored lose
// those values.
QJsonObject toJson(const CloudUser& user) {
    QJsonArray providers;
    for (const ProviderInfo& info : user.providers) {
        providers.append(QJsonObject{{"providerId", info.providerId},
                                     {"userId", info.userId},
                                     {"displayName", info.displayName},
                                     {"email", info.email}});
    }
    return {{"uid", user.uid},
            {"displayName", user.displayName},
            {"email", user.email},
            {"photoUrl", user.photoUrl},
            {"providers", providers}};
}

CloudUser userFromJson(const QJsonValue& json) {
    CloudUser user{json["uid"].toString(),
                   json["displayName"].toString(),
                   json["email"].toString(),
                   json["photoUrl"].toString(),
                   {}};
    for (const QJsonValue info : json["providers"].toArray()) {
        user.providers.append({info["providerId"].toString(), info["userId"].toString(), info["displayName"].toString(),
                               info["email"].toString()});
    }
    return user;
}

CloudError nobodySignedIn() {
    return {AuthError::NoSignedInUser, "Nobody is signed in."};
}

}  // namespace

std::optional<CloudError> emailProblem(const QString& email) {
    static const QRegularExpression kAddress(R"(\A[^@\s]+@[^@\s.]+(\.[^@\s.]+)+\z)");
    if (email.trimmed().isEmpty()) return CloudError(AuthError::MissingEmail, "An e-mail address must be given.");
    if (!kAddress.match(email.trimmed()).hasMatch()) {
        return CloudError(AuthError::InvalidEmail, "The e-mail address is badly formatted.");
    }
    return std::nullopt;
}

std::optional<CloudError> passwordProblem(const QString& password, bool isNew) {
    if (password.isEmpty()) return CloudError(AuthError::MissingPassword, "A password must be given.");
    // A five-character password is refused for a new account but still goes to the service at
    // sign-in, which decides whether it is the right one.
    if (isNew && password.size() < kShortestPassword) {
        return CloudError(AuthError::WeakPassword, "The password is too short.");
    }
    return std::nullopt;
}

CloudAuth::CloudAuth(std::unique_ptr<SessionStore> store) : store_(std::move(store)) {
    store_->read().then(this, [this](const Result<QString>& stored) {
        // The read may end after the player has already acted. A session made meanwhile, or a
        // sign-out, is newer than the stored text and must not be overwritten by it.
        const bool superseded = session_ || signOuts_ > 0;
        if (stored.ok() && !superseded) restore(stored.value());
        // Finished even when the read failed or nothing was restored, since others wait for this
        // task before they go on.
        restored_.finish(Done{});
    });
}

Task<CloudUser> CloudAuth::createUser(const QString& email, const QString& password) {
    if (const auto problem = emailProblem(email)) return *problem;
    if (const auto problem = passwordProblem(password, true)) return *problem;
    return adopt(requestSignUp(email.trimmed(), password));
}

Task<CloudUser> CloudAuth::signInWithEmail(const QString& email, const QString& password) {
    if (const auto problem = emailProblem(email)) return *problem;
    if (const auto problem = passwordProblem(password, false)) return *problem;
    return adopt(requestSignIn(email.trimmed(), password));
}

Task<CloudUser> CloudAuth::signInWithCredential(const Credential& credential) {
    // No local check here; the credential goes to the service as it is.
    return adopt(requestCredentialSignIn(credential));
}

Task<CloudUser> CloudAuth::link(const Credential& credential) {
    if (!session_) return nobodySignedIn();
    // Linking needs a session and a network that the account does not have yet; both are tested
    // before the service is asked.
    if (session_->user.findProvider(credential.providerId)) {
        return CloudError(AuthError::ProviderAlreadyLinked, "The account already has " + credential.providerId + ".");
    }
    return adopt(requestLink(credential));
}

Task<CloudUser> CloudAuth::unlink(const QString& providerId) {
    if (!session_) return nobodySignedIn();
    if (!session_->user.findProvider(providerId)) {
        return CloudError(AuthError::NoSuchProvider, "The account does not have " + providerId + ".");
    }
    return adopt(requestUnlink(providerId));
}

void CloudAuth::signOut() {
    // Makes adopt refuse the answers to requests that began before this point.
    ++signOuts_;
    setSession(std::nullopt);
}

void CloudAuth::setSession(std::optional<Session> session) {
    const auto uidOf = [](const std::optional<Session>& held) { return held ? held->user.uid : QString(); };
    // Compared before session_ is replaced, while the old id is still there. The event is
    // deferred, so its handlers already see the new session. Linking a network keeps the id and so
    // raises nothing, yet the changed user is still stored below.
    if (uidOf(session) != uidOf(session_)) later(this, [this] { stateChanged(); });
    session_ = std::move(session);
    if (!session_) return store_->write({});
    const QJsonObject stored{{"user", toJson(session_->user)}, {"secret", session_->secret}};
    store_->write(QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
}

// Text that is empty or not valid JSON yields an empty uid and secret, and so leaves nobody signed
// in. It sets session_ directly, so a restored sign-in neither raises stateChanged nor is written
// back.
void CloudAuth::restore(const QString& stored) {
    const QJsonDocument json = QJsonDocument::fromJson(stored.toUtf8());
    const Session session{userFromJson(json["user"]), json["secret"].toString()};
    if (!session.user.uid.isEmpty() && !session.secret.isEmpty()) session_ = session;
}

Task<CloudUser> CloudAuth::adopt(const Task<Session>& request) {
    // The counter is copied when the request starts and compared when it succeeds. If it was 0 and
    // a sign-out made it 1, the answer is dropped as Cancelled; otherwise the player would be
    // signed in again after leaving.
    return request.andThen(this, [this, signOuts = signOuts_](const Session& session) -> Result<CloudUser> {
        if (signOuts != signOuts_) return CloudError(CloudError::Code::Cancelled, "The player signed out meanwhile.");
        setSession(session);
        return session.user;
    });
}

}  // namespace solvira
