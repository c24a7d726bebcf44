/*
 * Restarts the avatar's throw each time a kitten takes a cookie, and passes the end of a pose on
 * as gatoBehaviour, which sets the cookie meter refilling.
 */
#include "games/walking/kittens/PlayerAnimGatos.h"

#include "games/walking/kittens/GatinhosControl.h"

namespace solvira {

void PlayerAnimGatos::onAwake() {
    connect(playerAnim, &AvatarFigure::poseFinished, this, [] { gatoBehaviour(); });
}

void PlayerAnimGatos::onEnable() {
    listen(GatinhosControl::gatinhoComeu, [this](int, const QString&, QPointF) { ArremessarComida(); });
}

void PlayerAnimGatos::ArremessarComida() {
    playerAnim->pose = AvatarFigure::Throw;
    playerAnim->restart();
}

}  // namespace solvira
