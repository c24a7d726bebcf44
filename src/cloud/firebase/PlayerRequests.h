#pragma once

#include "cloud/firebase/Http.h"

namespace solvira {

class FirebaseAuth;

/// Sends one service's requests in the name of whoever was signed in when they were made. Each request waits for the
/// writes made before it, so that an old save cannot overtake a new one and a read sees what was written.
class PlayerRequests : public QObject {
public:
    /// Puts an ID token into a request the way its service expects.
    using Authorize = void (*)(HttpRequest& request, const QString& idToken);

    PlayerRequests(Http& http, FirebaseAuth& auth, Authorize authorize)
        : http_(http), auth_(auth), authorize_(authorize) {}

    /// An answer that is not `ok()` is a failure.
    Task<HttpResponse> read(const HttpRequest& request);
    Task<Done> write(const HttpRequest& request);

private:
    Task<HttpResponse> send(const HttpRequest& request, const Task<QString>& idToken);
    Task<HttpResponse> sendRenewing(const HttpRequest& request, const Task<QString>& idToken, const QString& uid);
    QString currentUid() const;

    Http& http_;
    FirebaseAuth& auth_;
    Authorize authorize_;
    Task<Done> lastWrite_{Result(Done{})};
};

}  // namespace solvira
