#include "app/Wiring.h"

#include "app/Application.h"
#include "app/cloud/CloudSetup.h"
#include "app/sheets/StageSheets.h"
#include "platform/Devices.h"

namespace solvira {

void provideServices(const LaunchOptions& options) {
    // Devices
    provideStorage(options.dataDir, options.settingsFile);
    App::current().provide<SheetHost>(std::make_unique<StageSheets>());
    if (options.headless) {
        provideHeadlessDevices(options.language.value_or(Language::Portuguese));
    } else {
        provideDesktopDevices();
    }

    // Cloud
    provideCloud(options.headless);
}

void connectFeatures() {
    // Save and accounts

    // Navigation and sound

    // Training

    // City

    // Social
}

}  // namespace solvira
