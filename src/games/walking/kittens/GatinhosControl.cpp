/*
 * Feeds a kitten when a throw names it, and keeps count of what it has eaten. The events heard
 * from onEnable() on open and close the chance to eat, and alimentou() checks them before it
 * counts a cookie and announces the meal.
 */
#include "games/walking/kittens/GatinhosControl.h"

#include "core/help/HelpScript.h"
#include "core/help/PauseScript.h"
#include "engine/World.h"
#include "games/walking/kittens/CookieThrower.h"
#include "games/walking/kittens/comidaControl.h"

namespace solvira {
namespace {

constexpr int kMunchSound = 8;
constexpr double kHighlightAfterEating = 0.75;

}  // namespace

std::vector<GatinhosControl*> GatinhosControl::all() {
    return world().findAll<GatinhosControl>(true);
}

std::vector<int> GatinhosControl::cookiesEaten() {
    std::vector<int> counts;
    for (const GatinhosControl* kitten : all()) counts.push_back(kitten->pontuacao);
    return counts;
}

void GatinhosControl::onEnable() {
    // A meal closes feeding until the next biscoitoRefill, so a second throw in between adds
    // nothing to the count.
    listen(gatinhoComeu, [this](int, const QString&, QPointF) { _podeAlimentar = false; });
    listen(comidaControl::biscoitoRefill, [this] { _podeAlimentar = true; });
    listen(CookieThrower::dandoComida, &GatinhosControl::alimentou);
    listen(HelpScript::helpAtivo, &GatinhosControl::pause);
    listen(PauseScript::MyPause, &GatinhosControl::pause);
}

void GatinhosControl::alimentou(QString fedName) {
    // Each listening kitten hears the throw, and the name picks the one that eats.
    if (fedName != *name || !podeComerTutorial || acabou || _pause || !_podeAlimentar) return;
    // Counted before gatinhoComeu is raised, so a listener that reads cookiesEaten() finds this
    // cookie included.
    pontuacao += 1;
    gm->gatoComendo();
    somGato(kMunchSound);
    gatinhoComeu(1, fedName, *gm->position);
    invokeAfter(kHighlightAfterEating, [this] { highlight = false; });
}

}  // namespace solvira
