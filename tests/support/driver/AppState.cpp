/*
 * Gathers the state of the running app into one JSON object, read from the global services at the
 * moment of the call. The result is a snapshot, so a later change needs a new call.
 */
#include "support/driver/AppState.h"

#include "cloud/Cloud.h"
#include "cloud/CloudAnalytics.h"
#include "core/save/GeneralGameManager.h"
#include "engine/stage/Scenes.h"
#include "platform/NotificationJson.h"
#include "platform/Preferences.h"
#include "platform/headless/Headless.h"

namespace solvira {

namespace {

Json sentEvents() {
    // Starting from an array makes a run without events give [] instead of null.
    Json events = Json::array();
    for (const AnalyticsEvent& event : service<Cloud>().analytics().sentEvents()) {
        Json params = Json::object();
        for (const auto& [key, value] : event.params) params[key.toStdString()] = value;
        events.push_back({{"name", event.name}, {"params", params}});
    }
    return events;
}

}  // namespace

Json appState() {
    Json state;
    state["scene"] = scenes().activeName();

    // The save is turned into text and parsed again so that it nests as an object, not as one
    // quoted string.
    state["save"] = Json::parse(playerSave().toJson().toStdString());

    state["prefs"] = service<Preferences>().toJson();

    state["events"] = sentEvents();

    state["notifications"] = service<Notifications>().scheduled();
    const QStringList& sounds = service<Headless>().sounds;
    state["sounds"] = std::vector(sounds.begin(), sounds.end());
    return state;
}

}  // namespace solvira
