/*
 * Decides between the menu's sign-in, loading and update containers. The fixed update waits for
 * the game manager's loadedData; StartMenuFlow() then runs once and either loads the onboarding or
 * picks a panel. The end of a login and the acceptance of the policy go through
 * HandleMainMenuFlow(), which puts the update notice ahead of the panels when one is needed.
 */
#include "core/menu/CAMenu.h"

#include "core/accounts/FirebaseAccountsHandler.h"
#include "core/menu/FirstRun.h"
#include "core/save/GeneralGameManager.h"
#include "engine/stage/Scenes.h"
#include "platform/Links.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace solvira {

void CAMenu::ContinueAsAnonymousUser() {
    socialContainer = false;
    loadingContainer = true;
}

void CAMenu::AcceptPrivacyPolicy() {
    service<Preferences>().setInt("PoliticaDePrivacidade", 1);
    HandleMainMenuFlow();
}

void CAMenu::OpenPrivacyLink() {
    service<Links>().open(service<Settings>().text("links.privacy"));
}

void CAMenu::dismissUpdateNotice() {
    outOfDateContainer = false;
    if (versionUpdate) versionUpdate->warningObj = false;
    showPanelForUser();
}

void CAMenu::onEnable() {
    listen(FirebaseAccountsHandler::OnLoginEnds, &CAMenu::TriggerMenuFlow);
}

void CAMenu::onFixedUpdate() {
    if (!loadedData_ && GeneralGameManager::instance().loadedData) StartMenuFlow();
    if (CheckAuthUser() && !carregandoCena_) ContinueAsAnonymousUser();
}

void CAMenu::StartMenuFlow() {
    loadedData_ = true;
    // Read and reset in one step: the flag is static, so the menu loaded after a sign-in attempt
    // finds true, and a later load without a new attempt finds false and skips the update check.
    const bool afterLogin = std::exchange(*afterLogin_, false);
    if (FirstRun::running()) service<Preferences>().setInt("telaDesafioOn", 1);

    const OnboardingData& onboarding = playerSave().onboarding;
    const bool isNewPlayer = !onboarding.politica && !onboarding.jaFezOnboarding && !FirstRun::running();
    if (onboarding.segundoAcesso || isNewPlayer) {
        // Keeps onFixedUpdate() from opening the loading panel for a signed-in player while the
        // onboarding scene loads.
        carregandoCena_ = true;
        scenes().load("OnBoarding");
    } else if (afterLogin) {
        HandleMainMenuFlow();
    } else {
        showPanelForUser();
    }
}

void CAMenu::TriggerMenuFlow() {
    *afterLogin_ = true;
    HandleMainMenuFlow();
}

void CAMenu::HandleMainMenuFlow() {
    if (!versionUpdate || !versionUpdate->isUpdateNeeded()) return showPanelForUser();
    socialContainer = false;
    loadingContainer = false;
    outOfDateContainer = true;
    versionUpdate->ShowUpdateWarningMessage();
}

bool CAMenu::CheckAuthUser() const {
    return loadedData_ && FirebaseAccountsHandler::user();
}

void CAMenu::showPanelForUser() {
    loadingContainer = CheckAuthUser();
    socialContainer = !CheckAuthUser();
}

}  // namespace solvira
