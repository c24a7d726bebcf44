/*
 * Queues analytics events in memory and posts them in batches, one request at a time. send() adds
 * an event and starts sendWaiting(), which returns at once while a request is out; the answer's
 * handler removes the batch and calls it again until the queue is empty. With 30 events waiting,
 * 25 go first and 5 follow.
 */
#include "cloud/firebase/FirebaseAnalytics.h"

#include <QJsonArray>

#include "cloud/firebase/Http.h"
#include "engine/Log.h"

namespace solvira {
namespace {

/// The protocol's limit.
constexpr int kEventsPerRequest = 25;

QJsonObject encode(const AnalyticsEvent& event) {
    QJsonObject params;
    // The protocol allows no blank in a name, and "estimated_age " ends with one.
    for (const auto& [key, value] : event.params) params[key.trimmed()] = value;
    return {{"name", event.name}, {"params", params}};
}

}  // namespace

FirebaseAnalytics::FirebaseAnalytics(const FirebaseConfig& config, Http& http, QString installationId)
    : config_(config), http_(http), installationId_(std::move(installationId)) {}

void FirebaseAnalytics::send(const AnalyticsEvent& event) {
    if (config_.appId.isEmpty() || config_.analyticsSecret.isEmpty()) {
        if (sentEvents().size() == 1) logInfo("Analytics is not configured: events stay on this device.");
        return;
    }
    waiting_.append(event);
    sendWaiting();
}

void FirebaseAnalytics::sendWaiting() {
    if (sending_ || waiting_.isEmpty()) return;
    QJsonArray events;
    for (const AnalyticsEvent& event : waiting_.mid(0, kEventsPerRequest)) events.append(encode(event));
    const QUrl url = withQuery(config_.analyticsAddress + "/mp/collect",
                               {{"firebase_app_id", config_.appId}, {"api_secret", config_.analyticsSecret}});

    sending_ = true;
    http_.fetch(HttpRequest::postJson(url, {{"app_instance_id", installationId_}, {"events", events}}))
        .then(this, [this, count = events.size()](const Result<HttpResponse>& result) {
            // Cleared ahead of the early return below, since a flag left set would hold back every
            // later batch.
            sending_ = false;
            if (!result.ok()) logWarning("Could not send analytics events. " + result.error().message);
            // An unavailable service leaves the batch in the queue for the next send(). Any other
            // outcome, a refusal included, removes it, so that a rejected batch does not block the
            // events behind it.
            if (result.failedWith(CloudError::Code::Unavailable)) return;
            waiting_.remove(0, count);
            sendWaiting();
        });
}

}  // namespace solvira
