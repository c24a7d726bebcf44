/*
 * Remembers the game and scene before asking the permission gate for the photo, and asks again
 * once the camera is granted.
 */
#include "city/photo/PhotoOffer.h"

#include "engine/stage/Scenes.h"
#include "platform/Permissions.h"
#include "platform/Preferences.h"
#include "training/level/ManagerBase.h"

namespace solvira {

void PhotoOffer::onEnable() {
    listen(service<Permissions>().changed, [this] {
        // `asked_` ignores a grant made before any offer.
        if (asked_ && service<Permissions>().granted(Permission::Camera)) gate->BotaoPermissaoFoto();
    });
}

void PhotoOffer::ask() {
    if (const ManagerBase* game = ManagerBase::current()) service<Preferences>().setText("gameID", game->gameID);
    scene = scenes().activeItem();
    asked_ = true;
    gate->BotaoPermissaoFoto();
}

}  // namespace solvira
