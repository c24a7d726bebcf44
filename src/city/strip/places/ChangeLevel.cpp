/*
 * Handles a press on a place button and keeps the button's lock display current. The display is
 * derived in UpdateText from the balance and the two lock flags, whichever of them changes.
 * clickAnimado is the entry that respects the lock; click and clickPixel load nextLevel without
 * looking at it.
 */
#include "city/strip/places/ChangeLevel.h"

#include "core/navigation/TransicaoFases.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Reachability.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"

namespace solvira {
namespace {

constexpr int kFinestBlocks = 360;
constexpr int kCoarsestBlocks = 64;
constexpr double kPixelateSeconds = 0.6;

}  // namespace

// Whatever isLocked or the balance test depends on has to be in this list, or the button would
// show an outdated state.
ChangeLevel::ChangeLevel() {
    for (const auto changed :
         {&ChangeLevel::saldoCarteiraChanged, &ChangeLevel::bloqueavelChanged, &ChangeLevel::desbloqueadoChanged}) {
        connect(this, changed, this, &ChangeLevel::UpdateText);
    }
}

void ChangeLevel::onAwake() {
    saldoCarteira = playerSave().carteira.saldo;
}

void ChangeLevel::onDestroy() {
    service<Preferences>().save();
}

void ChangeLevel::UpdateText() {
    bloqueadoObj = isLocked();
    semSaldoButton = isLocked() && saldoCarteira < price();
    iniciarText = isLocked() ? "Acoes/Debloquear" : "Acoes/Iniciar";
}

void ChangeLevel::clickAnimado() {
    if (isLocked()) {
        // During the tutorial a press on a locked place does nothing at all: it neither opens the
        // panel nor enters.
        const bool inTutorial = flowchart && flowchart->variable("TutState").toInt() > 0;
        if (desbloquearObj && !inTutorial) desbloquearObj->open();
    } else if (*nextLevel == "Cafeteria" && !service<Reachability>().isOnline()) {
        if (offline) offline->cafeteriaOffline();
    } else {
        goToScene(nextLevel);
    }
}

void ChangeLevel::click() {
    scenes().load(nextLevel);
}

void ChangeLevel::clickPixel() {
    // blockCount leaves 0 as soon as the routine starts, so a second press cannot start another.
    if (blockCount == 0) startRoutine(pixelate());
}

Routine ChangeLevel::pixelate() {
    blockCount = kFinestBlocks;
    Routine coarsen = tween(kPixelateSeconds, [this](double passed) {
        // The width in blocks falls from 360 to 64, so the blocks grow; at passed = 0.5 it is 212.
        blockCount = qRound(std::lerp(kFinestBlocks, kCoarsestBlocks, passed));
    });
    co_await coarsen;
    click();
}

void ChangeLevel::clickGatinhos() {
    goToScene("Gatinhos");
}

void ChangeLevel::clickGatinhosTransicao() {
    Preferences& preferences = service<Preferences>();
    // CidadeTutorial sets this flag when it points at the kittens. Clearing it here lets later
    // visits keep the difficulty reached.
    if (preferences.getInt("GatinhosTut") != 0) {
        preferences.setInt("GatinhosTut", 0);
        preferences.setInt("gatinhos_dificuldade", 0);
    }
    goToScene("DescricaoGatinhos");
}

void ChangeLevel::verificarCriacao() {
    if (criou == 1) nextLevel = logou;
    click();
}

}  // namespace solvira
