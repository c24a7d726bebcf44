/*
 * Carries a cookie from hand to kitten. A refill event readies the hand after a short pause, a tap
 * that meets a kitten spends the cookie and raises dandoComida, and the fixed steps then fly it to
 * the point where that kitten's head was at the tap.
 */
#include "games/walking/kittens/CookieThrower.h"

#include <QLineF>

#include "engine/Time.h"
#include "games/walking/kittens/GatinhosControl.h"
#include "games/walking/kittens/KittenRules.h"
#include "games/walking/kittens/comidaControl.h"

namespace solvira {
namespace {

constexpr double kFlightSpeed = 25;
constexpr double kLandingDistance = 0.3;
constexpr double kPickUpSeconds = 0.15;

}  // namespace

void CookieThrower::onEnable() {
    listen(comidaControl::biscoitoRefill, &CookieThrower::pegouComida);
}

Routine CookieThrower::pegouComida() {
    co_await seconds(kPickUpSeconds);
    _podeJogarComida = true;
    Q_EMIT balanca();
}

bool CookieThrower::calculateHitCat(QPointF tap) {
    const std::vector<GatinhosControl*> kittens = GatinhosControl::all();
    std::vector<KittenHead> heads;
    for (const GatinhosControl* kitten : kittens)
        heads.push_back({kitten->head(), kitten->gm->sortingOrder, !kitten->podeComerTutorial});
    const std::optional<std::size_t> chosen = pickKitten(heads, tap);
    // A miss changes nothing, so the cookie stays in the hand for the next tap.
    if (!chosen) return false;

    _paraOndeJogar = heads[*chosen].point;
    _podeJogarComida = false;
    cookiePosition = *maoPlayer;
    mexerComida = true;
    // Raised after the state of the throw is set, so a listener that asks isReady() gets false.
    dandoComida(*kittens[*chosen]->name);
    return true;
}

void CookieThrower::onFixedUpdate() {
    if (!mexerComida) return;
    const QLineF way(*cookiePosition, _paraOndeJogar);
    if (way.length() > kLandingDistance) {
        // pointAt() takes a fraction of the line, so dividing by the length keeps the speed
        // constant; the landing distance keeps that length above zero.
        cookiePosition = way.pointAt(kFlightSpeed * Time::kFixedStep / way.length());
    } else {
        mexerComida = false;
    }
}

}  // namespace solvira
