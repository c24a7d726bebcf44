/*
 * Shows the offline message through the flowchart and brings back the screen's buttons if they
 * were given.
 */
#include "core/accounts/TratativasOffline.h"

#include "core/accounts/FirebaseAccountsHandler.h"
#include "engine/text/Phrases.h"

namespace solvira {

void TratativasOffline::cafeteriaOffline() {
    SignInFeedbackMessage{phrase("Conta/SemInternet"), false}.showIn(flowchart);
    if (canvasUIBotoes) canvasUIBotoes->setVisible(true);
}

}  // namespace solvira
