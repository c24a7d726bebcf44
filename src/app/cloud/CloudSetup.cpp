/*
 * Builds the game's cloud from the settings and registers it as a service, together with its
 * sign-in sheet. provideCloud() gathers the data folder, the database path, the session key and
 * the browser callbacks, and hands them to makeCloud(), where the project setting decides between
 * Firebase and the embedded cloud. Either one receives a session store that keeps its session in
 * the device's secure storage. Storage, files, links and settings are looked up as services on the
 * way, so they have to be provided first.
 */
#include "app/cloud/CloudSetup.h"

#include "cloud/CloudAuth.h"
#include "cloud/embedded/EmbeddedCloud.h"
#include "cloud/firebase/FirebaseCloud.h"
#include "engine/App.h"
#include "engine/stage/Stage.h"
#include "engine/text/Phrases.h"
#include "platform/Files.h"
#include "platform/Links.h"
#include "platform/SecureStorage.h"
#include "platform/Settings.h"

namespace solvira {
namespace {

constexpr char kDatabaseName[] = "cloud.sqlite";

class SecureSessionStore : public QObject, public SessionStore {
public:
    // The storage is held by reference and must outlive the cloud that owns this store.
    SecureSessionStore(SecureStorage& storage, QString key) : storage_(storage), key_(std::move(key)) {}

    Task<QString> read() override {
        const Task<QString> task;
        // The callback keeps a copy of the task that the caller already holds, and finishes it
        // when the storage answers. A missing secret finishes it as well, so that nobody waits
        // forever for a session that was not saved.
        storage_.read(key_, this, [task](const std::optional<QString>& secret) { task.finish(secret.value_or("")); });
        return task;
    }

    void write(const QString& session) override {
        // An empty session deletes the entry instead of storing a blank secret.
        if (session.isEmpty()) return storage_.remove(key_);
        storage_.write(key_, session);
    }

private:
    SecureStorage& storage_;
    QString key_;
};

// A setting that is present but empty counts as unset and gives the fallback.
QString textOr(const Settings& settings, const QString& key, const QString& fallback) {
    return settings.text(key).isEmpty() ? fallback : settings.text(key);
}

// Keyed by provider id. The values are positional: client id, client secret, authorize address,
// token address, relay. Google goes without the relay, Facebook without a secret, and Apple
// without a secret or a token address.
QHash<QString, OAuthClient> oauthClients(const Settings& settings) {
    const auto address = [&](const QString& name) { return settings.text("cloud.addresses." + name); };
    const QString relay = settings.text("cloud.redirectAddress");
    return {{provider::kGoogle,
             {settings.text("cloud.webClientId"),
              settings.text("cloud.webClientSecret"),
              address("googleAuthorize"),
              address("googleToken"),
              {}}},
            {provider::kFacebook,
             {settings.text("cloud.facebookAppId"), {}, address("facebookAuthorize"), address("facebookToken"), relay}},
            {provider::kApple, {settings.text("cloud.appleServiceId"), {}, address("appleAuthorize"), {}, relay}}};
}

FirebaseConfig firebaseConfig(const Settings& settings) {
    const QString project = settings.text("cloud.project");
    // Cuts one trailing slash, so that "host/v1/" and "host/v1" give the same base. With neither a
    // setting nor a fallback the address stays empty.
    const auto base = [&](const QString& name, const QString& fallback = {}) {
        const QString address = textOr(settings, "cloud.addresses." + name, fallback);
        return address.endsWith(u'/') ? address.chopped(1) : address;
    };
    // For a project "demo" with no bucket setting, the bucket is "demo.firebasestorage.app". The
    // redirect port has to lie within 0 to 65535, since the cast keeps just the low 16 bits.
    return {.project = project,
            .apiKey = settings.text("cloud.apiKey"),
            .appId = settings.text("cloud.appId"),
            .bucket = textOr(settings, "cloud.bucket", project + ".firebasestorage.app"),
            .analyticsSecret = settings.text("cloud.analyticsSecret"),
            .authAddress = base("auth"),
            .tokenAddress = base("token"),
            .firestoreAddress = base("firestore"),
            .storageAddress = base("storage"),
            .databaseAddress = base("database", "https://" + project + "-default-rtdb.firebaseio.com"),
            .remoteConfigAddress = base("remoteConfig"),
            .analyticsAddress = base("analytics"),
            .oauthClients = oauthClients(settings),
            .redirectPort = static_cast<quint16>(settings.integer("cloud.redirectPort")),
            .pollInterval = std::chrono::seconds(settings.integer("cloud.pollSeconds"))};
}

}  // namespace

std::unique_ptr<Cloud> makeCloud(const Settings& settings, const QString& dataFolder, const QString& usualDatabase,
                                 std::unique_ptr<SessionStore> sessionStore, const Browser& browser) {
    // The project name alone makes the choice. The session store is moved in one branch or the
    // other, so nothing may use it afterwards.
    if (!settings.text("cloud.project").isEmpty()) {
        return std::make_unique<FirebaseCloud>(firebaseConfig(settings), dataFolder, std::move(sessionStore), browser);
    }
    const QString database = textOr(settings, "cloud.embeddedPath", usualDatabase);
    auto embedded = std::make_unique<EmbeddedCloud>(database, dataFolder, std::move(sessionStore));
    embedded->setUnpublishedVersion(settings.text("version"));
    return embedded;
}

void provideCloud(bool headless) {
    const Settings& settings = service<Settings>();
    const QString dataFolder = service<Files>().dataFolder();
    // A desktop run takes the default folder here even when another data folder was chosen; the
    // cloud still receives the chosen one as `dataFolder`.
    const QString usualDatabase = (headless ? dataFolder : Files::defaultDataFolder()) + u'/' + kDatabaseName;
    // A key for each cloud, so that one is never shown another's secret.
    const QString sessionKey = "session." + textOr(settings, "cloud.project", "local");
    // The address is passed on fully percent-encoded, so that reserved characters inside its query
    // values survive the trip through a string. The phrase is looked up when it is asked for, not
    // now.
    const Browser browser{[](const QUrl& url) { return service<Links>().open(url.toString(QUrl::FullyEncoded)); },
                          [] { return phrase("Nuvem/VolteAoJogo"); }};
    // This comes before the sheet is added, because SocialSignInPrompt looks up the cloud as soon
    // as it is enabled.
    App::current().provide(makeCloud(settings, dataFolder, usualDatabase,
                                     std::make_unique<SecureSessionStore>(service<SecureStorage>(), sessionKey),
                                     browser));
    // Its imports are the longest part of the start. A window opens without it, and it comes once the first scene is
    // on the screen: no one can have asked for a sign-in before, and an attempt under way would be taken up at once.
    const auto addSheet = [] { service<Stage>().addOverlay("App/SocialSignInSheet.qml"); };
    headless ? addSheet() : service<Stage>().afterFirstFrame(addSheet);
}

}  // namespace solvira
