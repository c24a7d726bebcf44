/*
 * Reads the latest published version from the realtime database and remembers whether the running
 * app is older. The check starts with the component if the device is online and no earlier check
 * has finished, and it waits for the accounts handler before its first read. Its result, the
 * number of reads and the finished mark are static, so a new instance of the component sees them.
 */
#include "core/menu/VersionUpdate.h"

#include "cloud/Cloud.h"
#include "cloud/RealtimeDatabase.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/save/AppVersion.h"
#include "engine/Log.h"
#include "engine/Reachability.h"
#include "platform/Links.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace solvira {

namespace {
constexpr int kReads = 4;
/// The pause before the first retry; each further one waits twice as long.
constexpr double kFirstPauseSeconds = 5;
}  // namespace

bool VersionUpdate::IsUpdated(const QString& app, const QString& latest) {
    const std::optional<Version> running = parseVersion(app);
    const std::optional<Version> published = parseVersion(latest);
    if (running && published) return compareVersions(*published, *running) <= 0;
    logWarning(QString(R"(The versions "%1" and "%2" cannot be compared.)").arg(app, latest));
    return true;
}

void VersionUpdate::TaskOnClick() {
    service<Links>().open(service<Settings>().text("links.store"));
}

void VersionUpdate::onStart() {
    // Being offline leaves checked_ unset, so a component started later in the run can still make
    // the check.
    if (service<Reachability>().isOnline() && !*checked_) startRoutine(InitVersionCheck());
}

Routine VersionUpdate::InitVersionCheck() {
    co_await until([] { return FirebaseAccountsHandler::instance().isInitialized(); });
    logInfo("InitVersionCheck");
    // The count belongs to the run: a menu loaded again goes on where the last one stopped.
    while (*reads_ < kReads) {
        const Task<RealtimeValue> read = service<Cloud>().realtime().get("latest_version");
        co_await until([&] { return read.isDone(); });
        ++*reads_;
        // A failed or cancelled read ends the check without a retry; only a read that succeeds but
        // finds no value is repeated.
        if (!read.result().ok()) {
            if (!read.result().cancelled()) logWarning("Erro ao ler dados da ultima versao do app");
            break;
        }
        if (read.result().value().exists()) {
            compareWith(read.result().value().text());
            break;
        }
        if (*reads_ == kReads) break;
        logWarning("Nao foi possivel ler o valor de versao retornado, tentando novamente.");
        // The shift doubles the pause: 5 seconds after the first read, 10 after the second and 20
        // after the third. The fourth read leaves the loop above, so no pause follows it.
        co_await seconds(kFirstPauseSeconds * (1 << (*reads_ - 1)));
    }
    *checked_ = true;
}

void VersionUpdate::compareWith(const QString& latest) {
    logInfo("AppVersion = " + appVersion());
    if (IsUpdated(appVersion(), latest)) return;
    *updateNeeded_ = true;
    // The hub shows a notice of its own, once.
    service<Preferences>().setInt("popup_open", 1);
    service<Preferences>().save();
}

}  // namespace solvira
