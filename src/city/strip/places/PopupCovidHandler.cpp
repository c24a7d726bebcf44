/*
 * Shows the update notice if its flag is set, and lets the tutorial go on once the notice is
 * closed or was not needed.
 */
#include "city/strip/places/PopupCovidHandler.h"

#include "platform/Links.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace solvira {

void PopupCovidHandler::onStart() {
    Preferences& preferences = service<Preferences>();
    // Without a notice the tutorial still gets its message, which it would otherwise miss.
    if (preferences.getInt("popup_open") != 1) return continuar();
    // The flag is cleared and saved before the notice opens, so closing the app meanwhile does not
    // bring it back.
    preferences.setInt("popup_open", 0);
    preferences.save();
    componentesObj = true;
}

void PopupCovidHandler::continuar() {
    componentesObj = false;
    if (tutorial) tutorial->send("popup_disabled");
}

void PopupCovidHandler::atualizar() {
    service<Links>().open(service<Settings>().text("links.store"));
    continuar();
}

}  // namespace solvira
