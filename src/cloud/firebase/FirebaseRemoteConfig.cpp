/*
 * Fetches the remote configuration for this installation and passes its entries to the base class
 * as values. The request carries the API key and the installation id but no player's token, so it
 * works with nobody signed in. Without an app id, download() fails before it makes a request.
 */
#include "cloud/firebase/FirebaseRemoteConfig.h"

#include "cloud/firebase/Http.h"

namespace solvira {

FirebaseRemoteConfig::FirebaseRemoteConfig(const FirebaseConfig& config, Http& http, QString cacheFile,
                                           QString installationId)
    : RemoteConfig(std::move(cacheFile)), config_(config), http_(http), installationId_(std::move(installationId)) {}

Task<RemoteConfig::Values> FirebaseRemoteConfig::download() {
    if (config_.appId.isEmpty()) {
        return CloudError(CloudError::Code::NotConfigured, "The remote configuration needs the Firebase app id.");
    }
    const QString address =
        config_.remoteConfigAddress + "/v1/projects/" + config_.project + "/namespaces/firebase:fetch";
    const QJsonObject client{{"app_id", config_.appId}, {"app_instance_id", installationId_}};
    return http_.fetch(HttpRequest::postJson(withQuery(address, {{"key", config_.apiKey}}), client))
        .andThen(this, [](const HttpResponse& response) -> Result<Values> {
            // A project without values answers with a state and no entries.
            const QJsonDocument answer = response.json();
            // The state is what marks a genuine answer. Testing for entries instead would turn a
            // project without values into an error.
            if (!answer["state"].isString()) return senselessAnswer("The remote configuration");
            return valuesOf(answer["entries"]);
        });
}

}  // namespace solvira
