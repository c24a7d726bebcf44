/*
 * Signs players in and keeps a usable ID token at hand. Each sign-in posts its arguments, reads
 * the two tokens from the answer and then looks the account up, because the session is built from
 * that second answer. idToken() trades the session's refresh token for a new ID token when the
 * held one nears its end. The held token counts only while its refresh token equals the session's
 * secret, so a change of session makes it worthless without further bookkeeping. Answers to these
 * calls pass through readAnswer(), which turns the service's refusals into errors.
 */
#include "cloud/firebase/FirebaseAuth.h"

#include <QJsonArray>

namespace solvira {
namespace {

/// An ID token is renewed this long before it expires.
constexpr int kRenewalMarginSeconds = 300;

/// `message` is a word such as "WEAK_PASSWORD", at times followed by " : " and an explanation.
CloudError refusal(const QString& message) {
    static const QHash<QString, AuthError> kErrors{
        {"EMAIL_EXISTS", AuthError::EmailAlreadyInUse},
        {"EMAIL_NOT_FOUND", AuthError::UserNotFound},
        {"USER_NOT_FOUND", AuthError::UserNotFound},
        {"INVALID_EMAIL", AuthError::InvalidEmail},
        {"MISSING_EMAIL", AuthError::MissingEmail},
        {"MISSING_PASSWORD", AuthError::MissingPassword},
        {"WEAK_PASSWORD", AuthError::WeakPassword},
        {"PASSWORD_DOES_NOT_MEET_REQUIREMENTS", AuthError::WeakPassword},
        {"INVALID_PASSWORD", AuthError::WrongPassword},
        // What a project that hides which addresses have accounts says of any wrong e-mail or password.
        {"INVALID_LOGIN_CREDENTIALS", AuthError::WrongPassword},
        {"USER_DISABLED", AuthError::UserDisabled},
        {"OPERATION_NOT_ALLOWED", AuthError::OperationNotAllowed},
        {"PASSWORD_LOGIN_DISABLED", AuthError::OperationNotAllowed},
        {"TOO_MANY_ATTEMPTS_TRY_LATER", AuthError::TooManyRequests},
        {"INVALID_IDP_RESPONSE", AuthError::InvalidCredential},
        {"MISSING_OR_INVALID_NONCE", AuthError::InvalidCredential},
        {"FEDERATED_USER_ID_ALREADY_LINKED", AuthError::CredentialAlreadyInUse},
        {"PROVIDER_ALREADY_LINKED", AuthError::ProviderAlreadyLinked},
        {"CREDENTIAL_TOO_OLD_LOGIN_AGAIN", AuthError::RequiresRecentLogin},
        {"TOKEN_EXPIRED", AuthError::UserTokenExpired},
        {"INVALID_REFRESH_TOKEN", AuthError::UserTokenExpired},
    };
    // "WEAK_PASSWORD : Too short" is cut to "WEAK_PASSWORD". A word that the table lacks becomes a
    // plain Failure, with the word kept in the message.
    const QString word = message.section(" :", 0, 0);
    return {kErrors.value(word, AuthError::Failure), "The authentication service refused: " + word};
}

Result<QJsonObject> readAnswer(const HttpResponse& response) {
    const QJsonDocument answer = response.json();
    // With status 400 the reason stands in the body, so it is read before the general check, which
    // would report the status alone.
    if (response.status == 400) return refusal(answer["error"]["message"].toString());
    if (!response.ok()) return response.error();
    // Two refusals of a provider's credential come as successes.
    if (answer["errorMessage"].isString()) return refusal(answer["errorMessage"].toString());
    if (answer["needConfirmation"].toBool()) {
        return CloudError(AuthError::AccountExistsWithDifferentCredentials,
                          "The e-mail address belongs to an account that signs in another way.");
    }
    return answer.object();
}

// Tells errors that make the refresh token useless from passing ones. An outage is not among them,
// so a player who is offline stays signed in.
bool endsTheSession(const CloudError& error) {
    return error.authError == AuthError::UserTokenExpired || error.authError == AuthError::UserNotFound ||
           error.authError == AuthError::UserDisabled;
}

// Going through QVariant accepts the lifetime as a number or as a string. "3600" gives a time 3300
// seconds from now; a missing lifetime counts as 0 and gives a time 300 seconds ago, so the token
// is renewed at its next use.
QDateTime renewalTime(const QJsonValue& lifetime) {
    return QDateTime::currentDateTimeUtc().addSecs(lifetime.toVariant().toInt() - kRenewalMarginSeconds);
}

QJsonObject idpArguments(const Credential& credential) {
    const bool hasIdToken = !credential.idToken.isEmpty();
    // The proof is a form inside a JSON string. An ID token takes precedence: its nonce goes with
    // it and the access token is left blank. Without one, the access token is the proof and the
    // nonce is blank.
    const QByteArray proof = encodeForm({{"providerId", credential.providerId},
                                         {"id_token", credential.idToken},
                                         {"nonce", hasIdToken ? credential.rawNonce : QString()},
                                         {"access_token", hasIdToken ? QString() : credential.accessToken}});
    return {{"postBody", QString::fromLatin1(proof)}, {"requestUri", "http://localhost"}};
}

// Absent fields turn into empty strings, so an answer without an account yields an empty uid,
// which lookUp() checks for.
CloudUser userOf(const QJsonValue& account) {
    CloudUser user{account["localId"].toString(),
                   account["displayName"].toString(),
                   account["email"].toString(),
                   account["photoUrl"].toString(),
                   {}};
    for (const QJsonValue info : account["providerUserInfo"].toArray()) {
        user.providers.append({info["providerId"].toString(), info["rawId"].toString(), info["displayName"].toString(),
                               info["email"].toString()});
    }
    return user;
}

}  // namespace

FirebaseAuth::FirebaseAuth(const FirebaseConfig& config, Http& http, std::unique_ptr<SessionStore> store)
    : CloudAuth(std::move(store)), config_(config), http_(http) {}

Task<QString> FirebaseAuth::idToken() {
    if (!session()) return Result(QString());
    const QString refreshToken = session()->secret;
    // A token still on its way counts as usable, so calls made during a renewal share one task and
    // one request.
    const bool isUsable = !token_.idToken.isDone() || QDateTime::currentDateTimeUtc() < token_.renewAt;
    if (token_.refreshToken == refreshToken && isUsable) return token_.idToken;

    const Task<QString> renewed;
    // Stored before the request is posted, so that the next call finds the pending task. The empty
    // time stays until takeRefreshed() fills it in.
    token_ = {refreshToken, renewed, {}};
    post(HttpRequest::postForm(withQuery(config_.tokenAddress + "/v1/token", {{"key", config_.apiKey}}),
                               {{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}}))
        .then(this, [this, renewed, refreshToken](const Result<QJsonObject>& answer) {
            renewed.finish(takeRefreshed(refreshToken, answer));
        });
    return renewed;
}

// Turns the answer into the result for those who wait, and updates the held state on the side. The
// player may have signed out or changed accounts while the request was out; then the waiting
// callers still get their result, but neither token_ nor the session is touched.
Result<QString> FirebaseAuth::takeRefreshed(const QString& refreshToken, const Result<QJsonObject>& answer) {
    const bool isCurrent = session() && session()->secret == refreshToken;
    const QString idToken = answer.ok() ? answer.value()["id_token"].toString() : QString();
    if (idToken.isEmpty()) {
        const CloudError error = answer.ok() ? senselessAnswer("The token service") : answer.error();
        // Forgets the failed renewal, so that the next idToken() call starts another one. The
        // session itself ends only for the errors named in endsTheSession().
        if (isCurrent) dropIdToken();
        if (isCurrent && endsTheSession(error)) setSession(std::nullopt);
        return error;
    }
    if (isCurrent) {
        // An answer without a refresh token keeps the one in use.
        token_ = {answer.value()["refresh_token"].toString(refreshToken), Result(idToken),
                  renewalTime(answer.value()["expires_in"])};
        // A replaced refresh token has to reach the session too. idToken() compares the two, and a
        // session with the old secret would make it renew again at each call.
        if (token_.refreshToken != refreshToken) setSession(Session{session()->user, token_.refreshToken});
    }
    return idToken;
}

Task<CloudAuth::Session> FirebaseAuth::requestSignUp(const QString& email, const QString& password) {
    return signIn("signUp", {{"email", email}, {"password", password}});
}

Task<CloudAuth::Session> FirebaseAuth::requestSignIn(const QString& email, const QString& password) {
    return signIn("signInWithPassword", {{"email", email}, {"password", password}});
}

Task<CloudAuth::Session> FirebaseAuth::requestCredentialSignIn(const Credential& credential) {
    return signIn("signInWithIdp", idpArguments(credential));
}

Task<CloudAuth::Session> FirebaseAuth::requestLink(const Credential& credential) {
    return idToken().andThen(this, [this, credential](const QString& idToken) {
        QJsonObject arguments = idpArguments(credential);
        // With an ID token among the arguments, the same method attaches the provider to that
        // account instead of signing in to the provider's own.
        arguments["idToken"] = idToken;
        return signIn("signInWithIdp", arguments);
    });
}

Task<CloudAuth::Session> FirebaseAuth::requestUnlink(const QString& providerId) {
    // Reads the session directly, so a user must be signed in when this is called.
    return idToken().andThen(this, [this, providerId, refreshToken = session()->secret](const QString& idToken) {
        return call("update", {{"idToken", idToken}, {"deleteProvider", QJsonArray{providerId}}})
            .andThen(this, [this, idToken, refreshToken](const QJsonObject&) {
                dropIdToken();  // It still names the provider, and the access rules would believe it.
                // The answer to the update is ignored; the new list of providers comes from a
                // fresh look at the account.
                return lookUp(idToken, refreshToken);
            });
    });
}

Task<QJsonObject> FirebaseAuth::call(const QString& method, const QJsonObject& arguments) {
    const QUrl url = withQuery(config_.authAddress + "/v1/accounts:" + method, {{"key", config_.apiKey}});
    return post(HttpRequest::postJson(url, arguments));
}

Task<QJsonObject> FirebaseAuth::post(const HttpRequest& request) {
    return http_.send(request).andThen(this, readAnswer);
}

Task<CloudAuth::Session> FirebaseAuth::signIn(const QString& method, QJsonObject arguments) {
    // Asks the service to put an ID token and a refresh token in its answer, both of which
    // lookUp() requires.
    arguments["returnSecureToken"] = true;
    return call(method, arguments).andThen(this, [this](const QJsonObject& answer) {
        const QString idToken = answer["idToken"].toString();
        const Token token{answer["refreshToken"].toString(), Result(idToken), renewalTime(answer["expiresIn"])};
        return lookUp(idToken, token.refreshToken).andThen(this, [this, token](const Session& session) {
            // Taken over only after the lookup has succeeded, so a sign-in that fails halfway
            // leaves the earlier user's token in place.
            token_ = token;
            return Result(session);
        });
    });
}

// Builds a session from the account behind the ID token. The lookup does not return the refresh
// token, so it is handed through from the caller. An empty token is refused before a request is
// made, and an answer without a uid is an error as well.
Task<CloudAuth::Session> FirebaseAuth::lookUp(const QString& idToken, const QString& refreshToken) {
    if (idToken.isEmpty() || refreshToken.isEmpty()) return senselessAnswer("The authentication service");
    return call("lookup", {{"idToken", idToken}})
        .andThen(this, [refreshToken](const QJsonObject& answer) -> Result<Session> {
            const CloudUser user = userOf(answer["users"][0]);
            if (user.uid.isEmpty()) return senselessAnswer("The authentication service");
            return Session{user, refreshToken};
        });
}

}  // namespace solvira
