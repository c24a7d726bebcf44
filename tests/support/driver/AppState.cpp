#include "support/driver/AppState.h"

#include "engine/stage/Scenes.h"
#include "platform/NotificationJson.h"
#include "platform/Preferences.h"
#include "platform/headless/Headless.h"

namespace solvira {

Json appState() {
    Json state;
    state["scene"] = scenes().activeName();

    state["save"] = nullptr;

    state["prefs"] = service<Preferences>().toJson();

    state["events"] = Json::array();

    state["notifications"] = service<Notifications>().scheduled();
    const QStringList& sounds = service<Headless>().sounds;
    state["sounds"] = std::vector(sounds.begin(), sounds.end());
    return state;
}

}  // namespace solvira
