/*
 * Signs a player in through the system browser with an OAuth authorization code. `attemptStarted`
 * makes fresh random values, listens on a local port and opens the provider's page. The redirect
 * reaches `takeAnswer`, which uses an ID token sent directly or lets `redeem` exchange the code
 * for tokens; on both routes `credentialFrom` checks the nonce. The timer and the token request
 * are tied to the attempt's receiver, so they end with it.
 */
#include "cloud/firebase/BrowserSignIn.h"

#include <QTimer>

#include "cloud/Secrets.h"
#include "cloud/firebase/Http.h"

namespace solvira {
namespace {

using Code = CloudError::Code;

/// Unhurried: the player may have to go and look for a password.
constexpr std::chrono::minutes kPatience{15};
// The form that both the parts of an ID token and the PKCE challenge use: URL-safe letters and no
// padding.
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

FormFields providerFields(const QString& providerId) {
    if (providerId == provider::kFacebook) return {{"response_type", "code"}, {"scope", "openid public_profile email"}};
    if (providerId == provider::kGoogle) return {{"response_type", "code"}, {"scope", "openid email profile"}};
    // Apple redeems a code only against a key that a client cannot keep, so the ID token is asked for outright.
    return {{"response_type", "code id_token"},
            {"response_mode", "form_post"},
            {"scope", "email name"},
            {"language", "pt_BR"}};
}

/// The signature is not checked here: the authentication service does that when it is given the token.
QJsonDocument claimsOf(const QString& idToken) {
    // The claims are the middle of the token's three parts, split at the dots. Malformed text
    // gives a null document, whose missing nonce then fails the check in `credentialFrom`.
    return QJsonDocument::fromJson(QByteArray::fromBase64(idToken.section(u'.', 1, 1).toLatin1(), kBase64Url));
}

// Only this hash goes to the social network; the raw nonce travels in the credential, so that
// whoever receives it can hash it and compare.
QString hashedNonce(const QString& rawNonce) {
    return QString::fromLatin1(sha256(rawNonce).toHex());
}

}  // namespace

BrowserSignIn::BrowserSignIn(const FirebaseConfig& config, Http& http, Browser browser)
    : config_(config), http_(http), browser_(std::move(browser)) {}

bool BrowserSignIn::isConfigured(const QString& providerId) const {
    // An unknown provider yields a default client with an empty id, and so counts as not
    // configured.
    const OAuthClient client = config_.oauthClients.value(providerId);
    return !client.clientId.isEmpty() && isSafeAddress(QUrl(client.authorizeAddress));
}

void BrowserSignIn::attemptStarted(const QString& providerId, const QString& rawNonce) {
    // A copy, because the redirect address may be filled in below for this attempt alone.
    client_ = config_.oauthClients[providerId];
    rawNonce_ = rawNonce;
    state_ = randomToken();
    verifier_ = randomToken();

    receiver_ = new LoopbackReceiver(browser_.returnText(), [this](const auto& answer) { return takeAnswer(answer); });
    receiver_->setParent(this);
    if (!receiver_->listen(QHostAddress::LocalHost, config_.redirectPort)) {
        return fail(Code::Unavailable, "Cannot wait for the browser: " + receiver_->errorString());
    }
    // The port can be read only once the receiver listens, so this has to follow `listen` and come
    // before the authorization address is built.
    if (client_.redirectAddress.isEmpty()) {
        client_.redirectAddress = QString("http://127.0.0.1:%1/").arg(receiver_->serverPort());
    }
    // With the receiver as context, the timer dies with its attempt and cannot cancel a later one.
    QTimer::singleShot(kPatience, receiver_, [this] { cancel(); });
    if (!browser_.open(authorizationUrl())) fail(Code::Unavailable, "No browser could be opened.");
}

void BrowserSignIn::attemptEnded() {
    state_.clear();
    if (!receiver_) return;
    receiver_->close();
    std::exchange(receiver_, nullptr)->deleteLater();  // It may be the caller.
}

// Carries only the hash of the verifier. `redeem` sends the verifier itself, which lets the token
// endpoint see that the same program asked. The redirect address must be the same in both
// requests.
QUrl BrowserSignIn::authorizationUrl() const {
    const FormFields common{{"client_id", client_.clientId},
                            {"redirect_uri", client_.redirectAddress},
                            {"state", state_},
                            {"nonce", hashedNonce(rawNonce_)},
                            {"code_challenge", QString::fromLatin1(sha256(verifier_).toBase64(kBase64Url))},
                            {"code_challenge_method", "S256"}};
    return withQuery(client_.authorizeAddress, common + providerFields(pendingProvider()));
}

bool BrowserSignIn::takeAnswer(const LoopbackReceiver::Fields& answer) {
    // Any web page can call this port. What does not know the state is ignored, and the state counts once.
    if (state_.isEmpty() || answer["state"] != state_) return false;
    state_.clear();
    // The player said no on the provider's page, which counts as a cancellation and not as a
    // failure.
    if (answer["error"] == "access_denied" || answer["error"] == "user_cancelled_authorize") {
        cancel();
    } else if (answer.contains("id_token")) {
        // Tested before the lone code, because an answer to "code id_token" holds both and would
        // otherwise go to `redeem`.
        finishAttempt(credentialFrom(answer["id_token"], {}, answer["code"]));
    } else if (answer.contains("code")) {
        redeem(answer["code"]);
    } else {
        fail(Code::Internal, "The social network refused the sign-in: " + answer["error"]);
    }
    // True means that the answer belonged to this attempt, even if it brought a refusal.
    return true;
}

void BrowserSignIn::redeem(const QString& code) {
    const FormFields form{{"grant_type", "authorization_code"},      {"code", code},
                          {"client_id", client_.clientId},           {"client_secret", client_.clientSecret},
                          {"redirect_uri", client_.redirectAddress}, {"code_verifier", verifier_}};
    http_.fetch(HttpRequest::postForm(QUrl(client_.tokenAddress), form))
        .then(receiver_, [this, code, asked = receiver_](const Result<HttpResponse>& result) {
            // `deleteLater` keeps an ended attempt's receiver alive for a moment, so a reply can
            // still arrive. By then `receiver_` is null or belongs to a newer attempt, and the
            // reply is dropped.
            if (asked != receiver_) return;
            if (!result.ok()) return finishAttempt(result.error());
            const QJsonDocument tokens = result.value().json();
            // A reply without an ID token passes empty text on, which fails the nonce check and
            // ends the attempt with an error.
            finishAttempt(credentialFrom(tokens["id_token"].toString(), tokens["access_token"].toString(), code));
        });
}

Result<Credential> BrowserSignIn::credentialFrom(const QString& idToken, const QString& accessToken,
                                                 const QString& code) const {
    const QJsonDocument claims = claimsOf(idToken);
    // Ties the token to this attempt: its nonce must be the hash that `authorizationUrl` sent. A
    // token issued for another sign-in carries a different one.
    if (claims["nonce"] != hashedNonce(rawNonce_)) {
        return CloudError(AuthError::InvalidCredential, "The ID token was not made for this sign-in.");
    }
    return Credential{pendingProvider(), claims["sub"].toString(), idToken, accessToken, rawNonce_, code};
}

void BrowserSignIn::fail(CloudError::Code code, const QString& message) {
    finishAttempt(CloudError(code, message));
}

}  // namespace solvira
