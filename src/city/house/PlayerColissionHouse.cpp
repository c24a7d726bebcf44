/*
 * Notices the end of a walk and acts on the zones under the avatar. A change of `move` sets
 * `walked_`, which keeps frames coming until a fixed update finds the walker at rest and uses up
 * the flag.
 */
#include "city/house/PlayerColissionHouse.h"

#include "city/house/MoveKeyItem.h"
#include "core/navigation/TransicaoFases.h"
#include "engine/World.h"
#include "engine/space/Collider.h"
#include "engine/space/Physics.h"

namespace solvira {

void PlayerColissionHouse::onEnable() {
    listen(MoveKeyItem::portaAberta, [this](bool open) { jogosAtivos = open; });
    // Once for each walk, so that a menu which the player has closed stays closed.
    connect(walker, &Waypoint_2::moveChanged, this, [this] {
        walked_ = true;
        world().askForFrames();
    });
}

void PlayerColissionHouse::onFixedUpdate() {
    // The order matters: `walked_` is cleared only once the walker stands still, but even while
    // `walkArea` is off, so such an arrival is dropped and not acted on later.
    if (walker->move || !std::exchange(walked_, false) || !walker->walkArea) return;
    for (const Collider* zone : service<Physics>().overlapPoint(walker->position)) arriveIn(zone->tag);
}

void PlayerColissionHouse::arriveIn(const QString& zone) {
    if (zone == "Mercado" && jogosAtivos) menuConfirma = true;
    if (zone == "Remedio") scanObject = true;
    if (zone == "Quarto" || zone == "Sala") leaveFor(sceneName2);
}

void PlayerColissionHouse::leaveFor(const QString& scene) {
    // `fade` is not reset here, so the first departure wins.
    if (fade) return;
    fade = true;
    goToScene(scene);
}

}  // namespace solvira
