/*
 * Keeps three sets of values: defaults, fetched and active. A fetch fills only the fetched set,
 * activation copies that to the active set, and reading looks in the active set before the
 * defaults. The cache file holds the fetched and active sets with the fetch time, and is loaded on
 * construction. A throttling pause lives in memory alone.
 */
#include "cloud/RemoteConfig.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace solvira {
namespace {

constexpr std::chrono::seconds kThrottlePause = std::chrono::minutes(30);

QJsonObject toJson(const RemoteConfig::Values& values) {
    QJsonObject json;
    for (const auto& [key, value] : values.asKeyValueRange()) json[key] = value;
    return json;
}

}  // namespace

RemoteConfig::RemoteConfig(QString cacheFile) : cacheFile_(std::move(cacheFile)) {
    readCache();
}

void RemoteConfig::setDefaults(Values defaults) {
    defaults_ = std::move(defaults);
}

Task<Done> RemoteConfig::fetch(std::chrono::seconds cacheExpiration) {
    const QDateTime now = service<Clock>().now();
    // A fetch that lies in the future means that the clock was set back: it is not trusted.
    const qint64 age = lastFetchTime_.isValid() ? lastFetchTime_.secsTo(now) : -1;
    // With an expiration of 3600, an age of 3599 seconds succeeds without a download and 3600 does
    // not. An expiration of 0 never counts as fresh.
    if (age >= 0 && age < cacheExpiration.count()) return Result(Done{});
    if (throttledUntil_.isValid() && now < throttledUntil_) {
        return CloudError(CloudError::Code::Throttled, "The remote configuration was asked for too often.");
    }

    const Task<Values> request = download();
    // This continuation sees failures too, while the one below takes only values. A throttled
    // answer thus starts the pause and leaves the last fetch time alone.
    request.then(this, [this, now](const Result<Values>& result) {
        if (result.failedWith(CloudError::Code::Throttled)) throttledUntil_ = now.addSecs(kThrottlePause.count());
    });
    return request.andThen(this, [this, now](const Values& values) {
        fetched_ = values;
        lastFetchTime_ = now;
        writeCache();
        return Result(Done{});
    });
}

void RemoteConfig::activate() {
    // The exchange returns the old active values, so the file is rewritten only when activation
    // changed something.
    if (std::exchange(active_, fetched_) != fetched_) writeCache();
}

QString RemoteConfig::getString(const QString& key) const {
    // An active value hides the default even when it is empty.
    return active_.value(key, defaults_.value(key));
}

bool RemoteConfig::getBool(const QString& key) const {
    return QStringList{"1", "true", "t", "yes", "y", "on"}.contains(getString(key), Qt::CaseInsensitive);
}

qint64 RemoteConfig::getLong(const QString& key) const {
    return getString(key).toLongLong();
}

RemoteConfig::Values RemoteConfig::valuesOf(const QJsonValue& json) {
    Values values;
    const QJsonObject object = json.toObject();
    // Only texts keep their content: the number 5 becomes an empty string.
    for (auto entry = object.begin(); entry != object.end(); ++entry) values[entry.key()] = entry->toString();
    return values;
}

void RemoteConfig::readCache() {
    QFile file(cacheFile_);
    // Without a file the sets stay empty and the fetch time invalid, so the next fetch does not
    // count as fresh.
    if (!file.open(QIODevice::ReadOnly)) return;
    const QJsonDocument cache = QJsonDocument::fromJson(file.readAll());
    fetched_ = valuesOf(cache["fetched"]);
    active_ = valuesOf(cache["active"]);
    lastFetchTime_ = QDateTime::fromString(cache["fetchTime"].toString(), Qt::ISODate);
}

void RemoteConfig::writeCache() const {
    const QJsonObject cache{{"fetchTime", lastFetchTime_.toString(Qt::ISODate)},
                            {"fetched", toJson(fetched_)},
                            {"active", toJson(active_)}};
    // The old cache stays whole unless the commit succeeds, and a failure costs no more than a
    // warning.
    QSaveFile file(cacheFile_);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(cache).toJson()) < 0 || !file.commit()) {
        logWarning("Could not write " + cacheFile_ + ": " + file.errorString());
    }
}

}  // namespace solvira
