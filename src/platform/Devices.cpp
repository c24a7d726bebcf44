/*
 * Chooses which implementation stands behind each device interface and registers it with the app,
 * where service<Interface>() finds it. provideStorage() has to run first, because the other two
 * functions build file paths through the Files service. After it comes either the desktop set or
 * the headless one; both end with the shared devices. The desktop set also needs Stage and Artwork
 * to be registered already.
 */
#include "platform/Devices.h"

#include <QStandardPaths>

#include "engine/stage/Artwork.h"
#include "engine/stage/Stage.h"

#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/StoredLanguage.h"
#include "platform/desktop/DBusNotifications.h"
#include "platform/desktop/DesktopCamera.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/KeyringStorage.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/headless/GeneratedCamera.h"
#include "platform/headless/HeadlessDevices.h"
#include "platform/sheets/InAppGallery.h"
#include "platform/sheets/InAppPermissions.h"
#include "platform/sheets/InAppReviewFlow.h"
#include "platform/sheets/InAppSharing.h"

namespace solvira {
namespace {

constexpr auto kNotificationsFile = "notifications.json";
constexpr auto kSecretsFile = "secrets.json";

// Callers look a service up by Interface, not by Implementation: provide<Audio, SdlAudio>(...) is
// found as service<Audio>(). With one type given, that type serves as both.
template <class Interface, class Implementation = Interface, class... Args>
void provide(Args&&... arguments) {
    App::current().provide<Interface>(std::make_unique<Implementation>(std::forward<Args>(arguments)...));
}

// Needs Files to be provided already.
QString dataFile(const QString& name) {
    return service<Files>().path(name);
}

void provideSharedDevices() {
    provide<Permissions, InAppPermissions>(dataFile("permissions.json"));
    provide<Review, InAppReviewFlow>();
    provide<StoredLanguage>();
}

}  // namespace

void provideStorage(const QString& dataFolder, const QString& settingsFile) {
    // Loading can throw, and comes first so that a bad settings file stops the start before the
    // data folder is created.
    provide<Settings>(settingsFile.isEmpty() ? Settings() : Settings::load(settingsFile));
    provide<Files>(dataFolder.isEmpty() ? Files::defaultDataFolder() : dataFolder);
    // Comes after Files, which dataFile() asks for the path.
    provide<Preferences>(dataFile("preferences.json"));
}

void provideDesktopDevices() {
    // The gallery and sharing get the same folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    provide<Device, DesktopDevice>();
    provide<Audio, SdlAudio>(&service<Stage>());
    provide<FrontCamera, DesktopCamera>();
    provide<PicturePicker, InAppGallery>(pictures);
    provide<Notifications, DBusNotifications>(dataFile(kNotificationsFile));
    provide<Sharing, InAppSharing>(pictures);
    provide<Links, DesktopLinks>();
    provide<SecureStorage, KeyringStorage>(dataFile(kSecretsFile), KeyringStorage::Keyring::IfRunning);
    provideSharedDevices();
    service<Artwork>().keepRenderingsIn(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                        "/renderings");
    // Put off until a frame has been shown, so that clearing old renderings does not delay the
    // first picture.
    service<Stage>().afterFirstFrame([] { service<Artwork>().pruneKeptRenderings(); });
}

void provideHeadlessDevices(Language deviceLanguage) {
    // Provided before the others because they are handed a reference to it.
    provide<Headless>();
    Headless& headless = service<Headless>();
    provide<Device, HeadlessDevice>(headless, deviceLanguage);
    provide<Audio, HeadlessAudio>(headless);
    provide<FrontCamera, GeneratedCamera>(headless);
    // The picker gets the data folder here, and sharing a "Pictures" folder inside it, instead of
    // the player's own pictures folder.
    provide<PicturePicker, HeadlessPicker>(headless, service<Files>().dataFolder());
    provide<Notifications, HeadlessNotifications>(headless, dataFile(kNotificationsFile));
    provide<Sharing, HeadlessSharing>(headless, dataFile("Pictures"));
    provide<Links, HeadlessLinks>(headless);
    // Same class and file name as on the desktop; only the keyring is ruled out.
    provide<SecureStorage, KeyringStorage>(dataFile(kSecretsFile), KeyringStorage::Keyring::Never);
    provideSharedDevices();
}

}  // namespace solvira
