/*
 * Tracks one pot: moveTo places it all through a step, while checkGoal runs once it has landed and
 * reports only a change.
 */
#include "games/puzzles/garden/BoxPush.h"

#include "engine/Random.h"
#include "games/puzzles/garden/GardenLevel.h"

namespace solvira {
namespace {

constexpr int kSomPlantou = 3;
constexpr int kSomDesplantou = 4;
constexpr double kLatestCelebration = 0.5;

}  // namespace

void BoxPush::moveTo(QPointF cell) {
    position = cell;
    sortingOrder = SpriteOrderFlowers(level_.toWorld(cell));
}

void BoxPush::refreshLook() {
    blooming = level_.goals.contains(position->toPoint());
}

void BoxPush::checkGoal(bool withSound) {
    refreshLook();
    // plantou carries differences that its listener adds up, so an unchanged pot must stay silent
    // or the total would drift.
    if (plantado == blooming) return;
    plantado = blooming;
    if (withSound) somSokoBox(plantado ? kSomPlantou : kSomDesplantou);
    plantou(plantado ? 1 : -1);
}

void BoxPush::celebrate() {
    invokeAfter(service<Random>().real(0, kLatestCelebration), [this] { gameOver = true; });
}

}  // namespace solvira
