/*
 * Photographs the screen and passes the file, with a matching text, to the sharing service. The
 * capture is a handshake with GeneratePrintscreen: a routine sets its request flag, waits until
 * that flag is cleared, then reads the outcome.
 */
#include "core/share/ShareButton.h"

#include <QFile>

#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "core/share/GeneratePrintscreen.h"
#include "core/share/ShareText.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/Settings.h"
#include "platform/Sharing.h"

namespace solvira {

namespace {

QString webAddress() {
    return service<Settings>().text("links.website");
}

}  // namespace

void ShareButton::TriggerPictureAndShare() {
    if (capturing) return;
    // Without a maker in the scene nothing would clear the request, and the routine would wait
    // with `capturing` stuck at true.
    if (!world().find<GeneratePrintscreen>()) {
        logError("Nothing to share: this scene has no screenshot maker");
        return;
    }
    startRoutine(captureAndShare());
}

Routine ShareButton::captureAndShare() {
    capturing = true;
    *GeneratePrintscreen::picture = true;
    co_await until([] { return !*GeneratePrintscreen::picture; });
    capturing = false;
    if (*GeneratePrintscreen::succeeded) ClickShare();
}

void ShareButton::onDisable() {
    // The stopped routine can no longer reset `capturing`, so that is done by hand.
    stopAllRoutines();
    capturing = false;
}

void ShareButton::ClickShare() {
    // The event is sent even if no picture file exists.
    eventoShare();
    const QString file = GeneratePrintscreen::filePath();
    if (!QFile::exists(file)) return;
    service<Sharing>().share({shareSubject(), shareText(*gameID, *fase, webAddress()), file});
}

void ShareButton::ClickShareByContext(const QString& context) {
    if (context != "Friend") return;
    service<Sharing>().share({shareSubject(), friendInvitationText(*GeneralGameManager::PlayerCode, webAddress())});
}

void ShareButton::eventoShare() {
    // Level 3 of "Mercado" is sent as "Mercado_SHARE_3".
    EventsHandler::instance().newEvent(*gameID + "_SHARE_" + *fase, {});
}

}  // namespace solvira
