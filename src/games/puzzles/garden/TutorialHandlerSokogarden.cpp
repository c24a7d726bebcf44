/*
 * Follows the player through a short lesson and tells the flowchart when a step is done. Planting
 * events arrive through vasosPlantados, while walking is checked by position in onLateUpdate.
 * destaque, onlyButton and indicador carry the state of the lesson, and setting destaque to
 * Landmark is what switches the position checks on. Skipping, disabling or pushing the second pot
 * away all end in clickSkipTutorial.
 */
#include "games/puzzles/garden/TutorialHandlerSokogarden.h"

#include <QLineF>

namespace solvira {
namespace {

// In world units. Cell centres lie 1 apart, so a place can match one cell at most.
constexpr double kNearEnough = 0.2;
constexpr double kSecondsBeforeGuiding = 5;
/// The second pot's cell: once the gardener has pushed it either way, there is nothing left to teach.
constexpr QPointF kSecondPot(-0.5, 0.5);

}  // namespace

void TutorialHandlerSokogarden::ShowBotoesControle(WalkAxes::Direction button) {
    destaque = Nada;
    onlyButton = button;
    indicador = button;
}

void TutorialHandlerSokogarden::MostrarLandmark() {
    ShowBotoesControle(WalkAxes::None);
    // Must follow ShowBotoesControle, which resets destaque to Nada.
    destaque = Landmark;
    invokeAfter(kSecondsBeforeGuiding, [this] { guiding_ = true; });
}

void TutorialHandlerSokogarden::clickSkipTutorial() {
    if (!active) return;
    active = false;
    ShowBotoesControle(WalkAxes::None);
    if (flowchart) flowchart->stopAllBlocks();
}

void TutorialHandlerSokogarden::vasosPlantados(int change) {
    // A pot that leaves its place brings a negative change, so this is the number planted now,
    // while _plantouQuantasVezes only grows. Planting, pushing off and planting again gives 1, 0,
    // 1 here and reports the second time; a second pot planted beside the first gives 2 and
    // reports nothing.
    _numeroDeVasosPlantados += change;
    if (change > 0) ++_plantouQuantasVezes;
    if (!active || _numeroDeVasosPlantados != 1) return;
    if (_plantouQuantasVezes == 1) flowchart->send("moveuPrimeiraVez");
    if (_plantouQuantasVezes == 2) flowchart->send("moveuSegundaVez");
}

void TutorialHandlerSokogarden::onLateUpdate() {
    if (!active) return;
    if (standsAt(kSecondPot)) return clickSkipTutorial();
    if (*destaque != Landmark) return;

    if (standsAt(player->level().toWorld(landMark))) {
        flowchart->send("moveuTerceiraVez");
    } else if (guiding_ && !player->isMoving()) {
        GuiaPlayer();
    }
}

bool TutorialHandlerSokogarden::needsFrames() const {
    // The cases mirror onLateUpdate. Guiding asks for a frame only while the hand points at the
    // wrong button, so the loop can rest once it is right.
    if (!active || !player) return false;
    if (standsAt(kSecondPot)) return true;
    if (*destaque != Landmark) return false;
    return standsAt(player->level().toWorld(landMark)) ||
           (guiding_ && !player->isMoving() && wayToLandmark() != *indicador);
}

void TutorialHandlerSokogarden::GuiaPlayer() {
    indicador = wayToLandmark();
}

WalkAxes::Direction TutorialHandlerSokogarden::wayToLandmark() const {
    if (standsAt({1.5, 1.5}) || standsAt({0.5, 0.5})) return WalkAxes::Down;
    if (standsAt({1.5, 0.5}) || standsAt({0.5, -0.5})) return WalkAxes::Left;
    // Any place other than the four cells above gives Right.
    return WalkAxes::Right;
}

bool TutorialHandlerSokogarden::standsAt(QPointF world) const {
    return QLineF(player->level().toWorld(player->position), world).length() <= kNearEnough;
}

}  // namespace solvira
