/*
 * Slides the town's strip from place to place. move only sets a destination; onFixedUpdate walks
 * there, then refreshes the arrows and announces the place. jumpTo skips the walk and announces
 * nothing.
 */
#include "city/strip/BotoesCanvas.h"

#include "core/navigation/TransicaoFases.h"
#include "platform/Preferences.h"

namespace solvira {

void BotoesCanvas::onStart() {
    jumpTo(service<Preferences>().getText("gameID", "Casa"));
}

void BotoesCanvas::jumpTo(const QString& gameID) {
    walking = false;
    pos = stripXOf(gameID).value_or(pos);
    checkButtons();
}

void BotoesCanvas::checkButtons() {
    botaoEsquerda = pos < limEsquerda;
    botaoDireita = pos > limDireita;
}

void BotoesCanvas::move(int direction) {
    const int destination = pos + direction * kPlaceWidth;
    // From the house at 2795, move(-1) aims at 1715, while move(1) would aim at 3875, past
    // limEsquerda, and is refused.
    if (walking || destination < limDireita || destination > limEsquerda) return;
    destination_ = destination;
    viradoPEsquerda = direction > 0;
    walking = true;
}

void BotoesCanvas::onFixedUpdate() {
    if (!walking) return;
    // A place is 1080 / 20 = 54 updates away; the 55th ends the walk.
    if (pos != destination_) {
        pos += std::clamp(destination_ - pos, -moveSpeed, moveSpeed);
        return;
    }
    // This comes before the event, so that a listener can start the next step or disable the
    // arrows again.
    walking = false;
    checkButtons();
    OnHouseMotionEnded(getParteDaCasa());
}

void BotoesCanvas::openChallenges() {
    service<Preferences>().setInt("desafiosAberto", 1);
    goToScene("Home");
}

}  // namespace solvira
