#pragma once

#include <QJsonObject>

#include "cloud/Cloud.h"
#include "cloud/embedded/CloudFaults.h"
#include "cloud/embedded/EmbeddedSocialSignIn.h"

namespace solvira {

class SessionStore;

/// The cloud that needs no set-up: one SQLite file, shared by every copy of the game that is given its path.
class EmbeddedCloud : public Cloud {
public:
    /// `dataFolder` is this device's own.
    EmbeddedCloud(const QString& databasePath, const QString& dataFolder, std::unique_ptr<SessionStore> sessionStore);
    ~EmbeddedCloud() override;

    /// For tests, which know which cloud they run on. Throws when it is another.
    static EmbeddedCloud& of(Cloud& cloud) { return dynamic_cast<EmbeddedCloud&>(cloud); }

    Task<Done> checkDependencies() override;
    CloudAuth& auth() override;
    EmbeddedSocialSignIn& social() override;
    CloudDocuments& documents() override;
    CloudFiles& files() override;
    RealtimeDatabase& realtime() override;
    RemoteConfig& remoteConfig() override;
    CloudAnalytics& analytics() override;

    CloudFaults& faults();

    // What the publisher does in Firebase's console. No access rule applies; a failure is thrown as `CloudError`.
    void publishRemoteValue(const QString& key, const QString& value);
    void publishRealtime(const QString& path, const QString& json);
    void publishDocument(const QString& path, const QJsonObject& fields);
    /// What "latest_version" reads as until a version is published: the running one, so that the check is met. Empty:
    /// nothing, as in a new Firebase project.
    void setUnpublishedVersion(const QString& version);

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace solvira
