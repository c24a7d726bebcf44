/*
 * Empties the meter when a kitten eats, lets it refill once the avatar's pose ends, and announces
 * biscoitoRefill when full. A pause, the help or a hold stops the filling where it stands.
 */
#include "games/walking/kittens/comidaControl.h"

#include "core/help/HelpScript.h"
#include "core/help/PauseScript.h"
#include "engine/Time.h"
#include "games/walking/kittens/GatinhosControl.h"
#include "games/walking/kittens/PlayerAnimGatos.h"

namespace solvira {
namespace {

// At 1.5 per second, an empty meter is full after about 0.67 seconds.
constexpr double kFillPerSecond = 1.5;

}  // namespace

void comidaControl::onEnable() {
    listen(PauseScript::MyPause, &comidaControl::pauseGame);
    listen(HelpScript::helpAtivo, &comidaControl::pauseGame);
    listen(GatinhosControl::gatinhoComeu, [this](int, const QString&, QPointF) { fill = 0; });
    listen(PlayerAnimGatos::gatoBehaviour, [this] { _refill = true; });
}

void comidaControl::restart() {
    held_ = false;
    _refill = true;
    fill = 0;
}

void comidaControl::onFixedUpdate() {
    if (hidden || held_ || !_refill) return;
    fill = std::min(1.0, fill + Time::kFixedStep * kFillPerSecond);
    if (fill < 1) return;
    // Cleared before the event, so a listener that calls restart() keeps its refill.
    _refill = false;
    biscoitoRefill();
}

}  // namespace solvira
