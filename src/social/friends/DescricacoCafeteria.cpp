/*
 * Decides whether the friends area can be entered, by checking the connection first, then the
 * sign-in, then whether the player is still the one from onAwake().
 */
#include "social/friends/DescricacoCafeteria.h"

#include "core/analytics/EventsTransitions.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Reachability.h"
#include "engine/stage/Scenes.h"
#include "social/friends/FriendDocuments.h"

namespace solvira {

void DescricacoCafeteria::onAwake() {
    uid_ = friends::ownId();
    member = !uid_.isEmpty();
    SetupCafeteria();
}

void DescricacoCafeteria::onFixedUpdate() {
    if (!menu) SetupCafeteria();
}

void DescricacoCafeteria::SetupCafeteria() {
    if (!service<Reachability>().isOnline()) {
        entry = NoInternet;
    } else if (friends::ownId().isEmpty()) {
        entry = SignedOut;
    } else if (friends::ownId() == uid_) {
        // If the scene began with nobody or with player A, and B is signed in now, the ids differ
        // and the scene is loaded again.
        entry = Open;
    } else if (!GeneralGameManager::instance().isReloadingScene()) {
        // Every component has to start again with the new player.
        scenes().load("Cafeteria");
    }
}

void DescricacoCafeteria::EventTransitionAnalitics() {
    EventsTransitions::EventTransistionScene("CIENCIA");
}

}  // namespace solvira
