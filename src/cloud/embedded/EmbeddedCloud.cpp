/*
 * Builds the cloud's services around one shared server and its database, and hands each out by
 * reference. The publishing methods write to the database or to a service's store directly instead
 * of going through the server's serve.
 */
#include "cloud/embedded/EmbeddedCloud.h"

#include <QJsonDocument>

#include "cloud/CloudAnalytics.h"
#include "cloud/RemoteConfig.h"
#include "cloud/embedded/EmbeddedAuth.h"
#include "cloud/embedded/EmbeddedDocuments.h"
#include "cloud/embedded/EmbeddedFiles.h"
#include "cloud/embedded/EmbeddedRealtime.h"
#include "cloud/embedded/EmbeddedServer.h"
#include "engine/Log.h"

namespace solvira {
namespace {

// Reads the values from the shared database, while the file named to the base class lies in the
// device's own folder.
class EmbeddedRemoteConfig : public RemoteConfig {
public:
    EmbeddedRemoteConfig(EmbeddedServer& server, const QString& dataFolder)
        : RemoteConfig(dataFolder + "/remote_config.json"), server_(server) {}

private:
    Task<Values> download() override {
        return server_.serve(CloudRequest::RemoteConfig, [this] {
            Values values;
            for (const auto& row : server_.database.run("SELECT key, value FROM remote_config")) {
                values[row[0].toString()] = row[1].toString();
            }
            return values;
        });
    }

    EmbeddedServer& server_;
};

// Records events in the database without passing through serve, so injected faults do not affect
// them.
class EmbeddedAnalytics : public CloudAnalytics {
public:
    explicit EmbeddedAnalytics(EmbeddedDatabase& database) : database_(database) {}

private:
    static constexpr int kEventsKept = 10'000;

    void send(const AnalyticsEvent& event) override {
        QJsonObject params;
        for (const auto& [key, value] : event.params) params[key] = value;
        try {
            database_.run("INSERT INTO analytics (name, params) VALUES (?, ?)",
                          {event.name, QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact))});
            // Keeps the newest events: after an insert with id 10,005, rows up to id 5 go and
            // 10,000 remain. It must directly follow the insert, because last_insert_rowid()
            // refers to the latest insert on this connection.
            database_.run("DELETE FROM analytics WHERE id <= last_insert_rowid() - ?", {kEventsKept});
        } catch (const CloudError& error) {
            // The caller gets no result from send, so a CloudError ends here as a warning.
            logWarning("Could not record the event " + event.name + ". " + error.message);
        }
    }

    EmbeddedDatabase& database_;
};

}  // namespace

struct EmbeddedCloud::Services {
    Services(const QString& databasePath, const QString& dataFolder, std::unique_ptr<SessionStore> sessionStore)
        : server(databasePath), auth(server, std::move(sessionStore)), remoteConfig(server, dataFolder) {}

    // Members are built in this order and destroyed in reverse. The server comes first because the
    // others hold on to it or its database, and auth precedes the services that are given it.
    EmbeddedServer server;
    EmbeddedAuth auth;
    EmbeddedRemoteConfig remoteConfig;
    EmbeddedSocialSignIn social{server};
    EmbeddedDocuments documents{server, auth};
    EmbeddedFiles files{server, auth};
    EmbeddedRealtime realtime{server, auth};
    EmbeddedAnalytics analytics{server.database};
};

EmbeddedCloud::EmbeddedCloud(const QString& databasePath, const QString& dataFolder,
                             std::unique_ptr<SessionStore> sessionStore)
    : services_(std::make_unique<Services>(databasePath, dataFolder, std::move(sessionStore))) {}

// Defined here because the unique_ptr can delete Services only where that type is complete.
EmbeddedCloud::~EmbeddedCloud() = default;

Task<Done> EmbeddedCloud::checkDependencies() {
    EmbeddedServer& server = services_->server;
    // The stored session is restored first; if that fails, the database is not queried. Using the
    // server as context drops the continuation once the server is destroyed, so the captured
    // reference cannot outlive it.
    return auth().restored().andThen(&server, [&server](Done done) {
        return server.serve(CloudRequest::DependencyCheck, [&] {
            // Touches no table: it only shows that the database answers.
            server.database.run("SELECT 1");
            return done;
        });
    });
}

CloudAuth& EmbeddedCloud::auth() {
    return services_->auth;
}

EmbeddedSocialSignIn& EmbeddedCloud::social() {
    return services_->social;
}

CloudDocuments& EmbeddedCloud::documents() {
    return services_->documents;
}

CloudFiles& EmbeddedCloud::files() {
    return services_->files;
}

RealtimeDatabase& EmbeddedCloud::realtime() {
    return services_->realtime;
}

RemoteConfig& EmbeddedCloud::remoteConfig() {
    return services_->remoteConfig;
}

CloudAnalytics& EmbeddedCloud::analytics() {
    return services_->analytics;
}

CloudFaults& EmbeddedCloud::faults() {
    // A live reference into the server that the services share, so a change applies to all of them
    // at once.
    return services_->server.faults;
}

void EmbeddedCloud::publishRemoteValue(const QString& key, const QString& value) {
    // A value already published under the key is replaced; a game sees the new one when it next
    // downloads.
    services_->server.database.run("REPLACE INTO remote_config VALUES (?, ?)", {key, value});
}

void EmbeddedCloud::publishRealtime(const QString& path, const QString& json) {
    const auto value = RealtimeValue::parse(json.toUtf8());
    // Thrown before anything is stored, so text that does not parse leaves the old value in place.
    if (!value) throw CloudError(CloudError::Code::InvalidArgument, "The value for " + path + " is not JSON.");
    services_->realtime.store(path, *value);
}

void EmbeddedCloud::setUnpublishedVersion(const QString& version) {
    // Set on this cloud's own service object and not published as a node.
    services_->realtime.unpublishedVersion = version;
}

void EmbeddedCloud::publishDocument(const QString& path, const QJsonObject& fields) {
    // Stores the document as existing, with exactly these fields.
    services_->documents.store({path, true, fields});
}

}  // namespace solvira
