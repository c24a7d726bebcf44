#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QMap>
#include <chrono>

#include "cloud/Task.h"

namespace solvira {

/// Values that the publisher changes without a new release. Fetched values are kept across runs and are read only
/// once they have been activated.
class RemoteConfig : public QObject {
public:
    using Values = QMap<QString, QString>;

    /// `cacheFile` keeps the values between runs.
    explicit RemoteConfig(QString cacheFile);

    /// What a key reads as while it has no active value.
    void setDefaults(Values defaults);
    /// Asks the service, unless the last successful fetch is younger than `cacheExpiration`. Fails with `Throttled`
    /// when the service wants a pause; `throttledUntil` says for how long.
    Task<Done> fetch(std::chrono::seconds cacheExpiration);
    /// Makes the fetched values the ones that are read.
    void activate();

    QString getString(const QString& key) const;
    /// True for "1", "true", "t", "yes", "y" and "on", in any case.
    bool getBool(const QString& key) const;
    /// 0 when the value is not a whole number.
    qint64 getLong(const QString& key) const;

    QDateTime lastFetchTime() const { return lastFetchTime_; }
    QDateTime throttledUntil() const { return throttledUntil_; }

protected:
    virtual Task<Values> download() = 0;
    static Values valuesOf(const QJsonValue& json);

private:
    void readCache();
    void writeCache() const;

    QString cacheFile_;
    Values defaults_;
    Values fetched_;
    Values active_;
    QDateTime lastFetchTime_;
    QDateTime throttledUntil_;
};

}  // namespace solvira
