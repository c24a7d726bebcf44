#include "app/Wiring.h"

#include "app/Application.h"
#include "app/cloud/CloudSetup.h"
#include "app/sheets/StageSheets.h"
#include "city/photo/PhotoRoute.h"
#include "city/zen/events/AZEventoHandler.h"
#include "core/accounts/AdsManager.h"
#include "core/accounts/CloudMessageHandler.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/analytics/EventsHandler.h"
#include "core/analytics/EventsTransitions.h"
#include "core/popups/AvaliarAppPopup.h"
#include "core/save/GeneralGameManager.h"
#include "engine/World.h"
#include "engine/stage/Stage.h"
#include "platform/Devices.h"
#include "social/tree/save/ArvoreSaveManager.h"
#include "training/daily/BlockGameUsageInfo.h"
#include "training/daily/DailyTrainingRoute.h"
#include "training/level/GameExtras.h"
#include "training/mood/Arousal.h"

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
    // Save and accounts. Whatever else belongs to the account loads on FirebaseAccountsHandler::OnLoadData.
    GeneralGameManager::instance();
    FirebaseAccountsHandler::instance();
    EventsHandler::instance();
    world().addPersistent<EventsTransitions>();
    world().addPersistent<CloudMessageHandler>();
    world().addPersistent<AdsManager>();

    // The mood answer may bring up the invitation to rate the app.
    static Static<std::shared_ptr<Subscription>> moodRelay;
    *moodRelay = std::make_shared<Subscription>(
        Arousal::OnArousalChoose.subscribe([](int mood) { AvaliarAppPopup::moodChosen(mood); }));

    // Training
    App::current().provide<TrainingRoute>(std::make_unique<DailyTrainingRoute>());
    // Asked only for its effect: the first start of a day stamps that day.
    BlockGameUsageInfo::instance().canIPlay();

    // City
    service<GameExtras>().photoButton = Stage::urlOf("Photo/PhotoButton.qml");
    service<GameExtras>().photoGames = photoIds();
    AZEventoHandler::offerPickups(service<GameExtras>());

    // Social
    ArvoreSaveManager::instance();
}

}  // namespace solvira
