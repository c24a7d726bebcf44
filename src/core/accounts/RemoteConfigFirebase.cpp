/*
 * Sets the built-in defaults, fetches the remote values once at start and activates them if the
 * fetch succeeds. The getters read straight from the cloud service and do not check whether the
 * fetch has ended, so callers should wait for finishedLoading when they need fetched values.
 */
#include "core/accounts/RemoteConfigFirebase.h"

#include "cloud/Cloud.h"
#include "cloud/RemoteConfig.h"
#include "core/save/StoredText.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Reachability.h"

namespace solvira {

namespace {

constexpr std::chrono::hours kCacheExpiration{12};

RemoteConfig& config() {
    return service<Cloud>().remoteConfig();
}

void ConfigureDefaultParameters() {
    config().setDefaults({
        {"cenario_cidade", ""},
        {"evento_atual_az", R"({ "currentEvento": "",  "currentEventoDataInicio": "", "currentEventoDataFim": ""})"},
    });
}

// Only a successful fetch gets as far as activate(); a cancelled or failed one is just logged.
void FetchComplete(const Result<Done>& fetch) {
    if (fetch.cancelled()) return logInfo("Fetch canceled.");
    if (!fetch.ok()) {
        logInfo("Fetch encountered an error.");
        const bool throttled = fetch.failedWith(CloudError::Code::Throttled);
        return logInfo(throttled ? "Fetch throttled until " + storedDateTime(config().throttledUntil())
                                 : "Fetch failed for unknown reason");
    }
    logInfo("Fetch completed successfully!");
    config().activate();
    logInfo(
        QString("Remote data loaded and ready (last fetch time %1).").arg(storedDateTime(config().lastFetchTime())));
}

}  // namespace

void RemoteConfigFirebase::onStart() {
    // Offline, this returns before the defaults are set, and finishedLoading stays false even if
    // the connection comes back later.
    if (!service<Reachability>().isOnline()) return;
    ConfigureDefaultParameters();
    logInfo("Fetching data...");
    config().fetch(kCacheExpiration).then(this, [this](const Result<Done>& fetch) {
        // The order matters: values are activated first and loadSuccess is set next, so whoever
        // reacts to finishedLoading finds both settled.
        FetchComplete(fetch);
        loadSuccess = fetch.ok();
        finishedLoading = true;
    });
}

QString RemoteConfigFirebase::GetStringData(const QString& key) const {
    return config().getString(key);
}

bool RemoteConfigFirebase::GetBoolData(const QString& key) const {
    return config().getBool(key);
}

qint64 RemoteConfigFirebase::GetLongData(const QString& key) const {
    return config().getLong(key);
}

}  // namespace solvira
