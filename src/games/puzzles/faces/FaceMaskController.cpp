/*
 * Uncovers the face cell by cell and tells the manager what share was open when the player
 * stopped. Setup shuffles the cells once the level is known. When the manager reaches UNMASKING,
 * onUpdate sets the first alarm, and revealOnTime then sets each following one until no cell is
 * closed.
 */
#include "games/puzzles/faces/FaceMaskController.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Table.h"
#include "engine/World.h"
#include "platform/Audio.h"

namespace solvira {

void FaceMaskController::onEnable() {
    listen(RostosGameEvents::GameDataLoad, &FaceMaskController::Setup);
}

void FaceMaskController::Setup() {
    const RostosLevel& row = manager->currentLevel();
    if (!row.hasMask) return;
    gridSize = row.tamanhoMatriz;
    for (int cell = 0; cell < gridSize * gridSize; ++cell) closedCells_.append(cell);
    // With the order shuffled once, taking cells from the end opens them at random without
    // repeats.
    service<Random>().shuffle(closedCells_);
    offersReveal = !manager->training;
    UpdateCurrentUnmaskSpeed();
}

void FaceMaskController::onUpdate(double) {
    if (*manager->gameState != RostosGameManager::UNMASKING) return;
    // A bought reveal can open the last cell but does not commit, so the round moves on to the
    // answer here.
    if (closedCells_.isEmpty()) return commit();
    if (!nextReveal_.isRunning()) nextReveal_ = invokeQuietlyAfter(currentUnmaskSpeed, [this] { revealOnTime(); });
}

void FaceMaskController::revealOnTime() {
    // The player may have committed while the alarm was waiting; no more cells may open then.
    if (*manager->gameState != RostosGameManager::UNMASKING) return;
    UpdateCurrentUnmaskSpeed();
    RevealRandomCell();
    service<Audio>().playEffect("faces/sound/tile");
    if (closedCells_.isEmpty()) {
        commit();
        return world().askForFrames();
    }
    nextReveal_ = invokeQuietlyAfter(currentUnmaskSpeed, [this] { revealOnTime(); });
}

void FaceMaskController::UpdateCurrentUnmaskSpeed() {
    const RostosLevel& row = manager->currentLevel();
    currentUnmaskSpeed = row.velocidadeRevelacaoMinima + service<Random>().real(0, row.velocidadeRevelacaoVariavel);
}

void FaceMaskController::RevealRandomCell() {
    if (closedCells_.isEmpty()) return;
    deactivatedCellsList.edit([this](QList<int>& open) { open.append(closedCells_.takeLast()); });
    if (closedCells_.isEmpty()) offersReveal = false;
}

void FaceMaskController::commit() {
    const qsizetype open = deactivatedCellsList->size();
    // Without a mask gridSize is 0, and the division must not run. On a 4 by 4 grid, 4 open cells
    // give 0.25.
    if (gridSize > 0) manager->StartAnswering(static_cast<double>(open) / (gridSize * gridSize));
}

void FaceMaskController::InstantRevealByTime() {
    if (closedCells_.isEmpty()) {
        logInfo("No more cells to reveal!");
        return;
    }
    const int chunks = cellsPerReveal(table<RostosLevelsSO>(), manager->currentLevel());
    logInfo(QString("Chunks to reveal: %1").arg(chunks));
    for (int opened = 0; opened < chunks; ++opened) {
        // The reports count only the reveals that opened their whole share.
        if (closedCells_.isEmpty()) return;
        RevealRandomCell();
    }
    manager->EventoAnalyticsCompraReveal();
}

}  // namespace solvira
