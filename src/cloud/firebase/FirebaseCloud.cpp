/*
 * Assembles the Firebase services around one shared configuration and one shared HTTP object, and
 * hands them out by reference. The references stay valid as long as the FirebaseCloud does.
 * checkDependencies() demands an API key and then reports on the restored session. Draining the
 * HTTP object lets requests finish, briefly on quitting and for up to the configured time limit in
 * awaitNetwork().
 */
#include "cloud/firebase/FirebaseCloud.h"

#include <QFile>

#include "cloud/Secrets.h"
#include "cloud/firebase/FirebaseAnalytics.h"
#include "cloud/firebase/FirebaseAuth.h"
#include "cloud/firebase/FirebaseRealtime.h"
#include "cloud/firebase/FirebaseRemoteConfig.h"
#include "cloud/firebase/FirebaseStorage.h"
#include "cloud/firebase/Firestore.h"

namespace solvira {
namespace {

constexpr std::chrono::seconds kQuitGrace{3};

/// The random name by which analytics and the remote configuration know this copy of the game.
QString installationIdIn(const QString& dataFolder) {
    constexpr int kDigits = 32;
    QFile file(dataFolder + "/installation_id");
    file.open(QIODevice::ReadWrite);
    // Decoding and encoding again drops whatever is not a hex digit, so a damaged or empty file
    // gives an id that is too short and is replaced below by 16 random bytes, written as 32
    // digits. If the file cannot be opened, the id lasts for this run only.
    QByteArray id = file.isOpen() ? QByteArray::fromHex(file.read(kDigits)).toHex() : QByteArray();
    if (id.size() != kDigits) {
        id = randomBytes(kDigits / 2).toHex();
        if (file.isOpen() && file.seek(0)) file.write(id);
    }
    return QString::fromLatin1(id);
}

}  // namespace

// The order of the members matters. They are built from top to bottom, and later ones take
// references to config, http and auth; they are destroyed in reverse, so what is referred to
// outlives its users.
struct FirebaseCloud::Services {
    Services(FirebaseConfig chosen, const QString& dataFolder, std::unique_ptr<SessionStore> store, Browser browser)
        : config(std::move(chosen)),
          installationId(installationIdIn(dataFolder)),
          http(config.timeLimit),
          auth(config, http, std::move(store)),
          social(config, http, std::move(browser)),
          remoteConfig(config, http, dataFolder + "/remote_config.json", installationId) {}

    const FirebaseConfig config;
    const QString installationId;
    Http http;
    FirebaseAuth auth;
    BrowserSignIn social;
    FirebaseRemoteConfig remoteConfig;
    Firestore documents{config, http, auth};
    FirebaseStorage files{config, http, auth};
    FirebaseRealtime realtime{config, http, auth};
    FirebaseAnalytics analytics{config, http, installationId};
};

FirebaseCloud::FirebaseCloud(FirebaseConfig config, const QString& dataFolder,
                             std::unique_ptr<SessionStore> sessionStore, Browser browser)
    : services_(
          std::make_unique<Services>(std::move(config), dataFolder, std::move(sessionStore), std::move(browser))) {}

FirebaseCloud::~FirebaseCloud() {
    // Done while the services still exist, because the handlers of finishing requests refer to
    // them.
    services_->http.drain(kQuitGrace);
}

Task<Done> FirebaseCloud::checkDependencies() {
    if (services_->config.apiKey.isEmpty()) {
        return CloudError(CloudError::Code::NotConfigured, "The Firebase project has no API key in the settings.");
    }
    return auth().restored();
}

void FirebaseCloud::awaitNetwork() {
    services_->http.drain(services_->config.timeLimit);
}

CloudAuth& FirebaseCloud::auth() {
    return services_->auth;
}

SocialSignIn& FirebaseCloud::social() {
    return services_->social;
}

CloudDocuments& FirebaseCloud::documents() {
    return services_->documents;
}

CloudFiles& FirebaseCloud::files() {
    return services_->files;
}

RealtimeDatabase& FirebaseCloud::realtime() {
    return services_->realtime;
}

RemoteConfig& FirebaseCloud::remoteConfig() {
    return services_->remoteConfig;
}

CloudAnalytics& FirebaseCloud::analytics() {
    return services_->analytics;
}

}  // namespace solvira
