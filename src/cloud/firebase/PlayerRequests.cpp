/*
 * Puts a service's requests in order and signs them with the player's ID token. read() waits for
 * the last write and sends through sendRenewing(); write() is a read whose answer is dropped and
 * which becomes the new last write.
 */
#include "cloud/firebase/PlayerRequests.h"

#include "cloud/firebase/FirebaseAuth.h"

namespace solvira {
namespace {

constexpr int kUnauthenticated = 401;

}  // namespace

Task<HttpResponse> PlayerRequests::read(const HttpRequest& request) {
    const Task<HttpResponse> answer;
    // Token and uid are taken now, not when the wait ends, so a change of account in between does
    // not change whose request this is. The earlier write's result is ignored: its failure does
    // not hold up this request.
    const auto start = [this, answer, request, idToken = auth_.idToken(), uid = currentUid()](const Result<Done>&) {
        answer.follow(this, sendRenewing(request, idToken, uid));
    };
    // Without a detour through the event loop, which may never run again when the game is quitting.
    if (lastWrite_.isDone()) {
        start(lastWrite_.result());
    } else {
        lastWrite_.then(this, start);
    }
    return answer.andThen(this, requireOk);
}

Task<Done> PlayerRequests::write(const HttpRequest& request) {
    lastWrite_ = read(request).andThen(this, [](const HttpResponse&) { return Result(Done{}); });
    return lastWrite_;
}

Task<HttpResponse> PlayerRequests::send(const HttpRequest& request, const Task<QString>& idToken) {
    const auto sendWith = [this, request](const QString& token) {
        HttpRequest authorized = request;
        if (!token.isEmpty()) authorize_(authorized, token);
        return http_.send(authorized);
    };
    if (idToken.isDone() && idToken.result().ok()) return sendWith(idToken.result().value());
    return idToken.andThen(this, sendWith);
}

Task<HttpResponse> PlayerRequests::sendRenewing(const HttpRequest& request, const Task<QString>& idToken,
                                                const QString& uid) {
    return send(request, idToken).andThen(this, [this, request, uid](const HttpResponse& answer) -> Task<HttpResponse> {
        // Only a 401 is tried again, and only once, with a new token. If another player has signed
        // in meanwhile, their token must not go onto this request.
        if (answer.status != kUnauthenticated || uid.isEmpty() || uid != currentUid()) return Result(answer);
        auth_.dropIdToken();
        return send(request, auth_.idToken());
    });
}

QString PlayerRequests::currentUid() const {
    return auth_.currentUser() ? auth_.currentUser()->uid : QString();
}

}  // namespace solvira
