/*
 * Moves one kitten between wandering, eating and sitting on its spot. `onUpdate` acts only when
 * the kitten is free and its path is finished: it then picks a new random destination, or sits
 * down if `irParaPosicao` called it. `_parado` holds it still before the release, while it eats
 * and once it sits, and `_pause` holds it without losing that state.
 */
#include "games/walking/kittens/GatinhosMoviment.h"

#include "core/help/HelpScript.h"
#include "core/help/PauseScript.h"
#include "core/navigation/ButtonsFunctions.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "games/walking/grid/MoveDirection.h"
#include "games/walking/kittens/KittenRules.h"
#include "games/walking/kittens/comidaControl.h"
#include "training/level/TempoRelogio.h"

namespace solvira {
namespace {

constexpr double kReleaseTime = 0.5;
constexpr double kHurrySpeed = 6;

}  // namespace

void GatinhosMoviment::onAwake() {
    // `irParaPosicao` overwrites `speed`, and `VoltarAAndar` restores it from here.
    lastSpeed = speed;
    position = *posFinal;
    sortingOrder = sortingOrderAt(position->y());
}

void GatinhosMoviment::onEnable() {
    listen(PauseScript::MyPause, &GatinhosMoviment::pause);
    listen(HelpScript::helpAtivo, &GatinhosMoviment::pause);
    listen(ButtonsFunctions::botaoFuncPause, &GatinhosMoviment::pause);
    listen(comidaControl::biscoitoRefill, &GatinhosMoviment::terminouDeComer);
}

void GatinhosMoviment::pause(bool paused) {
    _pause = paused;
    updateDirection();
}

void GatinhosMoviment::onUpdate(double delta) {
    // `released_` makes this happen once; without it, the next update would end every stop for
    // eating or sitting.
    if (!released_ && *TempoRelogio::tempoAtual > kReleaseTime) {
        released_ = true;
        _parado = false;
    }
    if (_pause || _parado || delta == 0 || aStar->targetActive()) return;

    // The pose between two walks; `sitOnSpot` replaces it once the kitten has arrived.
    estados = Upright;
    if (_acabou) {
        sitOnSpot();
    } else {
        selecionaPosicao();
    }
}

bool GatinhosMoviment::needsFrames() const {
    if (_pause || service<Time>().scale() <= 0) return false;
    // It walks, waits for the clock to let it go, or chooses its next walk at the next step.
    return isMoving() || (!released_ && *TempoRelogio::canCount) || (!_parado && !aStar->targetActive());
}

void GatinhosMoviment::onFixedUpdate() {
    Walker::onFixedUpdate();
    sortingOrder = sortingOrderAt(position->y());
}

void GatinhosMoviment::updateDirection() {
    // A zero direction leaves the pose and the facing below untouched, so a pause does not turn
    // the kitten.
    direction = _parado || _pause ? QPoint() : directionOf(byteDirection);
    if (direction->x() != 0) {
        direita = direction->x() > 0;
        estados = Sideways;
    } else if (direction->y() != 0) {
        estados = Upright;
    }
    if (direction->y() != 0) _cima = direction->y() < 0;
}

void GatinhosMoviment::selecionaPosicao() {
    Random& random = service<Random>();
    const double x = random.real(maxMinScreen->left(), maxMinScreen->right());
    const double y = random.real(maxMinScreen->top(), maxMinScreen->bottom());
    aStar->setDestination({x, y});
}

void GatinhosMoviment::irParaPosicao(Estado animFinal) {
    _animFinal = animFinal;
    _acabou = true;
    _parado = false;
    speed = kHurrySpeed;
    aStar->setDestination(posFinal);
}

void GatinhosMoviment::sitOnSpot() {
    const Map2DGrid& grid = *aStar->mapGrid;
    // Compares grid cells, not exact points. If the kitten is elsewhere, the next update tries
    // again.
    if (grid.worldToMap(position) != grid.worldToMap(posFinal)) return;
    estados = _animFinal;
    direita = false;
    _parado = true;
}

void GatinhosMoviment::VoltarAAndar() {
    _acabou = false;
    _parado = false;
    speed = lastSpeed;
    selecionaPosicao();
}

void GatinhosMoviment::gatoComendo() {
    // After a step towards smaller y, only `Sideways` counts as sideways; otherwise everything but
    // `Upright` does, so `Waiting` leads to `EatingSideways`.
    const bool sideways = _cima ? *estados == Sideways : *estados != Upright;
    _parado = true;
    updateDirection();
    estados = sideways ? EatingSideways : EatingUpright;
}

}  // namespace solvira
