#pragma once

#include <QPointer>

#include "cloud/Task.h"
#include "core/save/GamesWrapper.h"
#include "engine/App.h"
#include "engine/Component.h"

namespace solvira {

template <class T>
class Result;

/// Holds the player's save for the whole run: loads it from the device and the cloud, writes it back at every scene
/// change, and reloads it after every sign-in attempt.
class GeneralGameManager : public Component {
public:
    /// The live manager; the first call makes it and loads the device's copy.
    static GeneralGameManager& instance();

    /// The signed-in player's friend profile; empty until the friends area has read it, and after an account change.
    static inline Static<QString> PlayerName;
    static inline Static<QString> PlayerCode;

    /// Every load replaces its contents: keep no record, pointer or copy of it across frames.
    GamesWrapper gameData;
    /// False while `gameData` is only the device's copy, and a signed-in player's cloud copy may yet replace it.
    bool loadedData = false;
    /// The Facebook user id of the signed-in account, or empty.
    QString fbID;

    bool inited() const { return inited_; }
    /// Writes the save when a record has changed, and uploads it where that is safe. A `specialVersion` forces the
    /// write and is stored in place of the app's version.
    void saveData(const QString& specialVersion = {});
    /// Saves as `saveData` does, a frame or two later, and enciphers and writes it on a thread of its own: a scene
    /// being opened is drawn first, and the next frames need not wait for the disk.
    void saveSoon();
    /// Saves what is unsaved, reads the device's copy again, then the signed-in player's cloud copy.
    void loadData();
    /// Replaces the device's save, in the file and in memory, with a new one. The cloud copy is not touched.
    static void removeAllData();
    /// Forgets the player on this device: the save and the preferences, now and again at the next start, so that
    /// nothing the rest of this run records outlives it. The cloud copy is not touched.
    static void forgetThePlayer();
    /// Writes what is unsaved and sends the save to the signed-in player's cloud copy, where that is allowed. A
    /// sign-out waits for the task: after it, the save could reach neither this account's copy nor, safely, another's.
    Task<Done> backUpBeforeSignOut();
    /// True from the end of a sign-in attempt until the scene has been loaded again.
    bool isReloadingScene() const { return reloadingScene_; }

protected:
    void onAwake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void sceneChanged();
    void sceneChangedLogin();
    Routine LoggedInLoadData();
    Routine saveAfterFrame();

    void use(const GamesWrapper& save);
    bool hasUnsavedChanges() const;
    bool write(GamesWrapper save);
    void stamp(GamesWrapper& save, const QString& version) const;
    bool stampAndWrite(const QString& version);
    /// As `stampAndWrite` with the app's version, enciphered and written on the save's own thread.
    void stampAndWriteBehind();
    bool readDeviceCopy();
    static void clearPreferences();
    Routine loadCloudCopy(bool deviceIsNew);
    void reconcile(const QString& userId, const Result<QByteArray>& download, bool deviceIsNew);
    void takeCloudCopy(const QString& userId, GamesWrapper cloud);
    void markReconciled(const QString& userId);
    bool mayUpload() const;
    /// Sends the save file, which holds the copy counted `saveCount`: `contents`, or what is read from it.
    void upload(int saveCount, std::optional<QByteArray> contents = std::nullopt);
    /// Takes back, on the device, the count of a copy that did not reach the cloud of `userId`.
    void noteNotSent(const QString& userId, int saveCount);

    static inline Static<QPointer<GeneralGameManager>> instance_;

    /// The JSON of the container as last read or written.
    QString savedJson_;
    /// The user whose cloud copy the current load has read or found absent. Only that user's copy may be replaced.
    QString reconciledUser_;
    RoutineHandle cloudLoad_;
    RoutineHandle loginReload_;
    RoutineHandle pendingSave_;
    std::optional<Task<Done>> lastUpload_;
    /// The count of the last copy known to have reached the cloud, or, for one read from a file, thought to.
    int arrivedCount_ = 0;
    bool inited_ = false;
    bool reloadingScene_ = false;
};

/// Shorthand for `GeneralGameManager::instance().gameData`.
inline GamesWrapper& playerSave() {
    return GeneralGameManager::instance().gameData;
}

}  // namespace solvira
