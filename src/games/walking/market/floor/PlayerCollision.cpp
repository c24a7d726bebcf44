/*
 * Looks up the place under the shopper's feet at each update and turns a change of place into an
 * opened shelf or a stop at the checkout. Before closing time contact alone is enough, and a tap
 * on the place where she already stands enters it again. After closing time the update reacts only
 * to the checkout, only while she heads for it, and once. Each reason to keep her still has its
 * own hold, released separately, so ending one does not end another.
 */
#include "games/walking/market/floor/PlayerCollision.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"
#include "games/walking/market/floor/GondolaClick.h"
#include "games/walking/market/floor/TutorialGate.h"
#include "games/walking/market/floor/tempoMercado.h"
#include "games/walking/market/rules/Shelves.h"
#include "games/walking/market/shopping/Icon_Mercado.h"
#include "games/walking/market/shopping/IconeLista.h"

namespace solvira {
namespace {

using Hold = AStar2D::Hold;

constexpr int kCheckoutSound = 4;
/// Keeps the tap that opened the scene, or closed the checkout box, from sending her anywhere.
constexpr double kSettlingSeconds = 0.5;

}  // namespace

void PlayerCollision::onEnable() {
    listen(tempoMercado::_caixa, &PlayerCollision::tempoAcabou);
    listen(GondolaClick::gondolaPos, &PlayerCollision::entrarNovamente);
    listen(Icon_Mercado::iconeVoltar, [this](bool) { BackMercado(); });
    listen(IconeLista::playerMove, [this](bool active) { playerMotion->hold(Hold::List, !active); });
}

void PlayerCollision::onStart() {
    // Collected once, so a place created later would not be found.
    places_ = world().findAll<GondolaClick>(true);
    playerMotion->hold(Hold::Arriving, true);
    invokeAfter(kSettlingSeconds, [this] { playerMotion->hold(Hold::Arriving, false); });
}

// The first match wins. After closing time `responds` no longer matters, so a checkout that was
// shut is still found.
GondolaClick* PlayerCollision::placeUnderfoot() const {
    const auto found = std::ranges::find_if(places_, [this](const GondolaClick* place) {
        return (place->responds || _luzesApagadas) && place->contactArea->contains(*playerMotion->mover->position);
    });
    return found == places_.end() ? nullptr : *found;
}

bool PlayerCollision::isAtCheckout() const {
    return _recipient && _recipient->objectName() == kCheckout;
}

void PlayerCollision::onUpdate(double) {
    const GondolaClick* before = std::exchange(_recipient, placeUnderfoot());
    // Comparing with the former place makes enter() run when she changes place, not at every
    // update she spends there. In the other branch the flag is exchanged last, so it is spent only
    // when both other conditions hold.
    if (!_luzesApagadas) {
        if (_recipient != before) enter();
    } else if (isAtCheckout() && playerMotion->isHeadingToCheckout() && !std::exchange(checkedOut_, true)) {
        ShowCaixa();
    }
}

void PlayerCollision::entrarNovamente(QPointF, QString name) {
    if (playerMotion->acceptsTaps() && _recipient && _recipient->objectName() == name) enter();
}

// Leaving a place ends up here too, with a null `_recipient`, and does nothing.
void PlayerCollision::enter() {
    if (isAtCheckout()) {
        ShowCaixa();
    } else if (_recipient && canCollide) {
        // On level 1 without a skip this turns false, so the next shelf contact is ignored until
        // setTutorial().
        canCollide = visit->level != 1 || skippedTutorial;
        showEstante();
    }
}

void PlayerCollision::showEstante() {
    playerMotion->stopWalking();
    // A place that is no known shelf stops her but takes no hold.
    if (shelfNamed(_recipient->objectName()) == kNoShelf) return logInfo("Estante Inativa");
    playerMotion->hold(Hold::Shelf, true);
    estante = _recipient->objectName();
    entrouEstante(true);
}

void PlayerCollision::ShowCaixa() {
    playerMotion->stopWalking();
    playerMotion->hold(Hold::Checkout, true);
    // Only before closing time is there a question to ask. Afterwards `_apagou` is raised instead,
    // but the sound comes in both cases, and the store clock relies on it to take its notice down.
    confirCaixa = !_luzesApagadas;
    if (confirCaixa) *TutorialGate::pularAtivo = true;
    somCaixaIn(kCheckoutSound);
    if (_luzesApagadas) _apagou();
}

void PlayerCollision::caixa(bool active) {
    confirCaixa = false;
    // Without `active` only the box goes: the checkout hold stays.
    if (!active) return;
    *TutorialGate::pularAtivo = false;
    invokeAfter(kSettlingSeconds, [this] { playerMotion->hold(Hold::Checkout, false); });
}

void PlayerCollision::BackMercado() {
    estante = QString();
    playerMotion->hold(Hold::Shelf, false);
}

void PlayerCollision::tempoAcabou() {
    _luzesApagadas = true;
    confirCaixa = false;
}

}  // namespace solvira
