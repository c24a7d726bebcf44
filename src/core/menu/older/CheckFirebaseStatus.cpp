#include "core/menu/older/CheckFirebaseStatus.h"

#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/menu/older/PoliticaDePrivacidade.h"
#include "engine/World.h"

namespace solvira {

void CheckFirebaseStatus::onEnable() {
    listen(FirebaseAccountsHandler::OnFirebaseInit, [] { world().askForFrames(); });
}

void CheckFirebaseStatus::onFixedUpdate() {
    // Asked rather than heard: OnFirebaseInit may have been raised before this scene was loaded.
    buttons = FirebaseAccountsHandler::instance().isInitialized();
    loadingText = !buttons;
    if (FirebaseAccountsHandler::user() && PoliticaDePrivacidade::accepted()) painelLoading = true;
}

}  // namespace solvira
