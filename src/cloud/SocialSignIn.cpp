/*
 * Runs one sign-in attempt at a time and remembers the latest credential of each provider.
 * Success, failure and cancelling all close an attempt by the same path.
 */
#include "cloud/SocialSignIn.h"

#include "cloud/Later.h"
#include "cloud/Secrets.h"

namespace solvira {

Task<Credential> SocialSignIn::signIn(const QString& providerId, const QString& rawNonce) {
    // The earlier attempt ends as cancelled even if the new provider turns out not to be
    // configured.
    cancel();
    if (!isConfigured(providerId)) {
        notConfigured(providerId);
        return CloudError(CloudError::Code::NotConfigured, "Sign-in with " + providerId + " is not configured.");
    }
    const Task<Credential> task;
    // Stored before the attempt starts, so that a result arriving during the start finds it.
    attempt_ = Attempt{providerId, task};
    pendingChanged();
    attemptStarted(providerId, rawNonce.isEmpty() ? randomToken() : rawNonce);
    return task;
}

void SocialSignIn::cancel() {
    finishAttempt(CloudError(CloudError::Code::Cancelled, "The sign-in was cancelled."));
}

std::optional<Credential> SocialSignIn::currentCredential(const QString& providerId) const {
    if (!credentials_.contains(providerId)) return std::nullopt;
    return credentials_[providerId];
}

void SocialSignIn::signOut(const QString& providerId) {
    credentials_.remove(providerId);
}

void SocialSignIn::finishAttempt(Result<Credential> result) {
    if (!attempt_) return;
    // Clearing the attempt first makes a second result, even one from the hooks below, do nothing.
    const Attempt attempt = *std::exchange(attempt_, std::nullopt);
    if (result.ok()) credentials_[attempt.providerId] = result.value();
    attemptEnded();
    pendingChanged();
    // The task finishes from the event loop, after the caller has returned.
    later(this, [attempt, result] { attempt.task.finish(result); });
}

}  // namespace solvira
