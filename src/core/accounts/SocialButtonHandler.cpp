/*
 * Decides at wake-up whether a network's button is offered, names its pictures and label, and
 * passes a press on to FirebaseAccountsHandler. Offline presses go to TratativasOffline instead.
 */
#include "core/accounts/SocialButtonHandler.h"

#include <QMetaEnum>

#include "cloud/Cloud.h"
#include "cloud/SocialSignIn.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/accounts/TratativasOffline.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Reachability.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"

namespace solvira {

void SocialButtonHandler::onAwake() {
    // Runs before the early return, so an ANONIMOUS button gets a label too.
    checkStatus();
    if (network == SocialNetwork::ANONIMOUS) return;
    present = network != SocialNetwork::APPLE && service<Reachability>().isOnline() &&
              service<Cloud>().social().isConfigured(GetNetworkProviderId(network));
    if (present) BuildSocialLoginButton();
}

void SocialButtonHandler::BuildSocialLoginButton() {
    socialBackground = "Social/background_" + socialNetworkName();
    socialLogo = "Social/logo_" + socialNetworkName();
}

// For GOOGLE this gives "Social/LogoutGOOGLE" when signed in and "Social/GOOGLE" otherwise. The
// parentheses are needed because + binds tighter than ?:.
void SocialButtonHandler::checkStatus() {
    label = (FirebaseAccountsHandler::CheckAccountStatus(network) ? "Social/Logout" : "Social/") + socialNetworkName();
}

QString SocialButtonHandler::socialNetworkName() const {
    return QMetaEnum::fromType<SOCIAL_NETWORK>().valueToKey(*network);
}

void SocialButtonHandler::toggleStatus() {
    // Asked again on each press, since present was settled at wake-up and the connection may have
    // dropped.
    if (!service<Reachability>().isOnline()) {
        if (auto* offline = world().find<TratativasOffline>()) offline->cafeteriaOffline();
        return;
    }
    if (scenes().activeName() != "MainMenu") GeneralGameManager::instance().saveData();
    FirebaseAccountsHandler::instance().toggle(network);
}

}  // namespace solvira
