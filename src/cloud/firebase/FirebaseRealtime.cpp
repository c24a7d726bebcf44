/*
 * Reads and writes single nodes of the realtime database as JSON. Both directions go through
 * PlayerRequests, which gets authorize() as its way of attaching the player's ID token.
 */
#include "cloud/firebase/FirebaseRealtime.h"

namespace solvira {
namespace {

/// This service takes ID tokens only in the query.
void authorize(HttpRequest& request, const QString& idToken) {
    // Replaces the whole query, which loses nothing here because urlOf() builds addresses without
    // one.
    request.url.setQuery(QString::fromLatin1(encodeForm({{"auth", idToken}})));
}

}  // namespace

FirebaseRealtime::FirebaseRealtime(const FirebaseConfig& config, Http& http, FirebaseAuth& auth)
    : address_(config.databaseAddress), requests_(http, auth, authorize) {}

Task<RealtimeValue> FirebaseRealtime::readNode(const QString& path) {
    return requests_.read({"GET", urlOf(path)})
        .andThen(&requests_, [](const HttpResponse& response) -> Result<RealtimeValue> {
            const auto value = RealtimeValue::parse(response.body);
            if (!value) return senselessAnswer("The realtime database");
            return *value;
        });
}

Task<Done> FirebaseRealtime::writeNode(const QString& path, const RealtimeValue& value) {
    // A value that does not exist is written by deleting the node, so there is no body to send.
    if (!value.exists()) return requests_.write({"DELETE", urlOf(path)});
    HttpRequest request("PUT", urlOf(path));
    request.body = value.rawJson().toUtf8();
    request.contentType = "application/json";
    return requests_.write(request);
}

QUrl FirebaseRealtime::urlOf(const QString& path) const {
    // The REST interface addresses a node by its path followed by ".json".
    return QUrl(address_ + u'/' + escapePath(path) + ".json");
}

}  // namespace solvira
