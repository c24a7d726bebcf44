/*
 * Connects to the push service's two signals while enabled and writes a log line for each.
 */
#include "core/accounts/CloudMessageHandler.h"

#include "cloud/Cloud.h"
#include "cloud/LocalServices.h"
#include "engine/Log.h"

namespace solvira {

void CloudMessageHandler::onEnable() {
    PushMessaging& push = service<Cloud>().push();
    // The token itself is left out of the log.
    listen(push.tokenReceived, [](const QString&) { logInfo("Received a registration token."); });
    listen(push.messageReceived, [](const QString& sender) { logInfo("Received a new message from: " + sender); });
}

}  // namespace solvira
