/*
 * Mirrors the handler's sign-in state in two opposite flags, one for the buttons and one for the
 * waiting message. The flags are set once on enabling and then by the start and end events.
 */
#include "core/accounts/SocialLoginToggle.h"

#include "core/accounts/FirebaseAccountsHandler.h"
#include "engine/Log.h"

namespace solvira {

void SocialLoginToggle::onEnable() {
    FirebaseAccountsHandler& accounts = FirebaseAccountsHandler::instance();
    accounts.setFlowchart(flowchart);
    // An attempt may already be running, and its start event will not come again.
    ToggleBlocks(accounts.isAuthenticating());
    listen(FirebaseAccountsHandler::OnLoginStarts, [this] {
        logInfo("ToggleOnLoginStart");
        ToggleBlocks(true);
    });
    listen(FirebaseAccountsHandler::OnLoginEnds, [this] {
        logInfo("ToggleOnLoginEnds");
        ToggleBlocks(false);
    });
}

void SocialLoginToggle::ToggleBlocks(bool isAuthenticating) {
    socialButtonsBlock = !isAuthenticating;
    authMessageBlock = isAuthenticating;
}

}  // namespace solvira
