#include "core/save/GeneralGameManager.h"

#include <QFile>

#include "cloud/Cloud.h"
#include "cloud/CloudAuth.h"
#include "cloud/CloudFiles.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/analytics/EventsHandler.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveMerge.h"
#include "core/save/SaveUpgrade.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Reachability.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

/// The id of the user whose cloud copy can be reached now; empty when offline, signed out or anonymous.
QString reachableUser() {
    const CloudUser* user = FirebaseAccountsHandler::user();
    return service<Reachability>().isOnline() && user && !user->isAnonymous() ? user->uid : QString();
}

QString cloudPath(const QString& userId) {
    return "general/" + userId + "/savegame.json";
}

void logLoaded(const GamesWrapper& save) {
    logInfo(QString("Game was loaded successfully with %1 data chunks.").arg(save.dataAmount()));
}

}  // namespace

GeneralGameManager& GeneralGameManager::instance() {
    if (!*instance_) world().addPersistent<GeneralGameManager>();
    return **instance_;
}

void GeneralGameManager::onAwake() {
    if (*instance_) return destroy();
    *instance_ = this;
    inited_ = true;
    if (SaveFile::takeForgottenMark()) {
        logInfo("The player was forgotten in the previous run; what that run recorded afterwards goes too.");
        clearPreferences();
        QFile::remove(SaveFile::path());
    }
    loadData();
}

void GeneralGameManager::onEnable() {
    listen(scenes().activeSceneChanged, [this](const QString&, const QString&) { sceneChanged(); });
    listen(FirebaseAccountsHandler::OnLoginEnds, &GeneralGameManager::sceneChangedLogin);
}

void GeneralGameManager::onDestroy() {
    if (!inited_) return;
    SaveFile::finishWriting();
    saveData();
    // The what's-new button, closed for one run, shows again at the next start.
    service<Preferences>().setInt("fechaChangeLog", 0);
}

void GeneralGameManager::sceneChanged() {
    if (!loginReload_.isRunning()) reloadingScene_ = false;
    // A load still waiting for the cloud's copy goes on: another would only write and read back the device's copy.
    if (!loadedData && !cloudLoad_.isRunning()) return loadData();
    EventsHandler::instance().saveSoon();
    saveSoon();
}

void GeneralGameManager::sceneChangedLogin() {
    reloadingScene_ = true;
    loginReload_.stop();
    loginReload_ = startRoutine(LoggedInLoadData());
}

Routine GeneralGameManager::LoggedInLoadData() {
    loadedData = false;
    loadData();
    co_await nextFrame();
    co_await until([this] { return loadedData; });
    saveData();
    const QString scene = scenes().activeName();
    if (scene == "Home") service<Preferences>().setInt("IniciarHubOpcoes", 1);
    loginReload_ = {};
    scenes().load(scene);
}

void GeneralGameManager::saveSoon() {
    if (!pendingSave_.isRunning()) pendingSave_ = startRoutine(saveAfterFrame());
}

Routine GeneralGameManager::saveAfterFrame() {
    // Two frames: the new scene has then been drawn, whether the loop draws or steps first.
    co_await nextFrame();
    co_await nextFrame();
    pendingSave_ = {};
    if (inited_ && gameData.dirty()) stampAndWriteBehind();
}

void GeneralGameManager::saveData(const QString& specialVersion) {
    if (specialVersion.isEmpty() && !(inited_ && gameData.dirty())) return;
    stampAndWrite(specialVersion.isEmpty() ? appVersion() : specialVersion);
}

void GeneralGameManager::stamp(GamesWrapper& save, const QString& version) const {
    save.isNew = false;
    save.gameVersion = version;
    // While the cloud copy is awaited, a fresh stamp would make an outdated save look like the later one.
    if (!cloudLoad_.isRunning()) save.timestamp = GameData::dateToString(service<Clock>().now());
    // Counted past every copy seen, so that this one is known as later whatever the clock says.
    save.saveCount = gameData.saveCount + 1;
    // Counted as sent when it is sent: an app that quits cannot wait for the answer. A refusal that comes in time
    // takes it back.
    if (mayUpload()) save.syncedSaveCount = save.saveCount;
}

bool GeneralGameManager::stampAndWrite(const QString& version) {
    logInfo("Saving game offline and then to cloud, if available.");
    GamesWrapper save = gameData;
    stamp(save, version);
    if (!write(save)) return false;
    // Field by field: a record that is saving itself must stay where it is.
    gameData.isNew = false;
    gameData.gameVersion = version;
    gameData.timestamp = save.timestamp;
    gameData.saveCount = save.saveCount;
    gameData.syncedSaveCount = save.syncedSaveCount;
    gameData.clearDirtyState();
    upload(save.saveCount);
    return true;
}

void GeneralGameManager::stampAndWriteBehind() {
    logInfo("Saving game offline and then to cloud, if available.");
    // Stamped in place, as a write that succeeds leaves it: the copy written out is then the same text.
    const int syncedBefore = gameData.syncedSaveCount;
    stamp(gameData, appVersion());
    gameData.clearDirtyState();
    const int saveCount = gameData.saveCount;
    // The copy shares its strings with the container, and is written out on the save's thread.
    auto json = [save = gameData] { return save.toJson(); };
    auto written = [this, saveCount, syncedBefore](const std::optional<QByteArray>& contents, const QString& text) {
        if (contents) {
            savedJson_ = text;
            return upload(saveCount, *contents);
        }
        // The changes are then in memory alone, and the next save writes them; a later copy's own outcome decides.
        gameData.areas.setDirty(true);
        if (gameData.saveCount == saveCount) gameData.syncedSaveCount = syncedBefore;
    };
    SaveFile::writeBehind(std::move(json), this, std::move(written));
}

bool GeneralGameManager::write(GamesWrapper save) {
    save.clearDirtyState();
    // Written out once: a year's save takes a few milliseconds.
    QString json = save.toJson();
    if (!SaveFile::write(json)) return false;
    savedJson_ = std::move(json);
    return true;
}

bool GeneralGameManager::mayUpload() const {
    return !reconciledUser_.isEmpty() && reconciledUser_ == reachableUser();
}

void GeneralGameManager::upload(int saveCount, std::optional<QByteArray> contents) {
    if (!mayUpload()) return;
    if (!contents) contents = Files::read(SaveFile::path());
    if (!contents) return;
    const QString userId = reconciledUser_;
    lastUpload_ = service<Cloud>().files().upload(cloudPath(userId), *contents);
    lastUpload_->then(this, [this, userId, saveCount](const Result<Done>& upload) {
        if (upload.ok()) {
            arrivedCount_ = std::max(arrivedCount_, saveCount);
            return logInfo("Save upload completed.");
        }
        if (upload.cancelled()) {
            logWarning("Saving task was cancelled.");
        } else {
            logError("Error while saving the game to storage. Reason: " + upload.error().message);
        }
        noteNotSent(userId, saveCount);
    });
}

void GeneralGameManager::noteNotSent(const QString& userId, int saveCount) {
    // A later copy is on its way, and its own answer decides; so does another account's.
    if (userId != reconciledUser_ || saveCount != gameData.saveCount || gameData.syncedSaveCount != saveCount) return;
    // Otherwise a copy that another device sends later, counted no higher, would pass for this device's own.
    gameData.syncedSaveCount = arrivedCount_;
    std::optional<GamesWrapper> written = SaveFile::read();
    if (!written || written->saveCount != saveCount) return;
    written->syncedSaveCount = arrivedCount_;
    if (!write(*written)) logWarning("Could not note on the device that the save did not reach the cloud.");
}

Task<Done> GeneralGameManager::backUpBeforeSignOut() {
    if (!mayUpload()) return Result<Done>(Done{});
    // Written afresh even when nothing changed: a copy that was never sent, such as a new account's without legacy
    // records, goes too, and the file then notes it as sent.
    if (!stampAndWrite(appVersion())) upload(gameData.saveCount);
    return lastUpload_.value_or(Result<Done>(Done{}));
}

void GeneralGameManager::loadData() {
    // A write still on its way is sent to the account it was made for, before that may change.
    SaveFile::finishWriting();
    // When the changes cannot be written, the container in memory is the only one that has them.
    const bool fileIsCurrent = !hasUnsavedChanges() || stampAndWrite(appVersion());
    cloudLoad_.stop();
    reconciledUser_.clear();
    const bool deviceIsNew = fileIsCurrent && readDeviceCopy();
    cloudLoad_ = startRoutine(loadCloudCopy(deviceIsNew));
}

bool GeneralGameManager::hasUnsavedChanges() const {
    // The text is compared too, because the skill scores and direct writes raise no flag.
    return !savedJson_.isEmpty() && (gameData.dirty() || gameData.toJson() != savedJson_);
}

void GeneralGameManager::use(const GamesWrapper& save) {
    gameData = save;
    savedJson_ = gameData.toJson();
    arrivedCount_ = save.syncedSaveCount;
}

/// Returns whether the container now in use has never been saved before.
bool GeneralGameManager::readDeviceCopy() {
    if (const std::optional<GamesWrapper> stored = SaveFile::read()) {
        use(*stored);
        return stored->isNew;
    }
    use(GamesWrapper());
    SaveUpgrade(gameData).patch();
    // Written once the first screen is drawn: until then it holds nothing that a new save would not.
    saveSoon();
    return true;
}

Routine GeneralGameManager::loadCloudCopy(bool deviceIsNew) {
    // At start-up it is not yet known who is signed in.
    co_await until([] { return FirebaseAccountsHandler::auth().restored().isDone(); });
    if (const QString userId = reachableUser(); !userId.isEmpty()) {
        const Task<QByteArray> download = service<Cloud>().files().download(cloudPath(userId));
        co_await until([&] { return download.isDone(); });
        reconcile(userId, download.result(), deviceIsNew);
    }
    loadedData = true;
}

void GeneralGameManager::reconcile(const QString& userId, const Result<QByteArray>& download, bool deviceIsNew) {
    SaveFile::finishWriting();
    if (download.cancelled()) return logWarning("Loading task was cancelled.");
    if (download.failedWith(CloudError::Code::NotFound)) {
        logWarning("No previous game saved on this account, using the one on the device.");
        markReconciled(userId);
        // A new account gets its backup at once, if that is one that could be restored.
        if (!gameData.games.empty()) stampAndWrite(appVersion());
        return;
    }
    if (!download.ok())
        return logError("Error while loading the game from storage. Reason: " + download.error().message);

    std::optional<GamesWrapper> cloud =
        GamesWrapper::parse(QString::fromUtf8(download.value()), GamesWrapper::Mistyped::Refused);
    if (!cloud) {
        if (SaveFile::keepDamagedCloudCopy(download.value())) markReconciled(userId);
        return;
    }
    const SaveChoice choice = chooseSave(gameData, *cloud, {deviceIsNew, SaveFile::owner() == userId});
    if (choice == SaveChoice::Cloud) return takeCloudCopy(userId, std::move(*cloud));
    markReconciled(userId);
    if (choice != SaveChoice::DeviceAsCloudIsOutdated) return logLoaded(gameData);
    logWarning("Local save taking precedence as the cloud one seems outdated.");
    gameData.saveCount = std::max(gameData.saveCount, cloud->saveCount);
    stampAndWrite(appVersion());
}

void GeneralGameManager::takeCloudCopy(const QString& userId, GamesWrapper cloud) {
    // The note goes first: a kill in between must not leave one user's progress under another's name.
    SaveFile::setOwner({});
    cloud.clearDirtyState();
    cloud.syncedSaveCount = cloud.saveCount;
    use(cloud);
    if (write(cloud)) {
        markReconciled(userId);
    } else {
        gameData.areas.setDirty(true);
    }
    logLoaded(gameData);
}

void GeneralGameManager::markReconciled(const QString& userId) {
    reconciledUser_ = userId;
    SaveFile::setOwner(userId);
}

void GeneralGameManager::forgetThePlayer() {
    if (!SaveFile::markForgotten()) logWarning("Could not note that the player is to be forgotten at the next start.");
    removeAllData();
    clearPreferences();
}

void GeneralGameManager::clearPreferences() {
    service<Preferences>().clear();
    service<Preferences>().save();
}

void GeneralGameManager::removeAllData() {
    SaveFile::finishWriting();
    GeneralGameManager& manager = instance();
    manager.cloudLoad_.stop();
    manager.loadedData = true;
    manager.reconciledUser_.clear();
    SaveFile::setOwner({});

    GamesWrapper blank;
    SaveUpgrade(blank).patch();
    if (manager.write(blank)) blank.clearDirtyState();
    manager.use(blank);
}

}  // namespace solvira
