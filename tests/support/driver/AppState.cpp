#include "support/driver/AppState.h"

#include "engine/stage/Scenes.h"

namespace solvira {

Json appState() {
    Json state;
    state["scene"] = scenes().activeName();

    state["save"] = nullptr;

    state["prefs"] = Json::object();

    state["events"] = Json::array();

    state["notifications"] = Json::array();
    state["sounds"] = Json::array();
    return state;
}

}  // namespace solvira
