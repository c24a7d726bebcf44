/*
 * Starts the advertising service with the game ID from the settings as soon as the component
 * awakes; a failure is only logged, and the game goes on without advertisements.
 */
#include "core/accounts/AdsManager.h"

#include "cloud/Cloud.h"
#include "cloud/LocalServices.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "platform/Settings.h"

namespace solvira {

namespace {
#ifdef NDEBUG
// Builds that define NDEBUG start advertising outside test mode.
constexpr bool kTestMode = false;
#else
constexpr bool kTestMode = true;
#endif
}  // namespace

void AdsManager::onAwake() {
    const QString gameId = service<Settings>().text("ads.gameId");
    service<Cloud>().advertising().initialize(gameId, kTestMode).then(this, [](const Result<Done>& start) {
        if (!start.ok()) logInfo("Advertising could not be started: " + start.error().message);
    });
}

}  // namespace solvira
