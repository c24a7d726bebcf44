/*
 * Ends a round in one of four games: the round event starts the inherited progress steps, which
 * call back into AtivaTelaProgresso to choose between a progress screen, a continue button and the
 * next step of a first run.
 */
#include "training/level/older/GameOver.h"

#include "core/menu/FirstRun.h"
#include "engine/stage/Scenes.h"
#include "training/level/ManagerBase.h"

namespace solvira {

void GameOver::onEnable() {
    if (*tipoJogo != Corrida) listen(ManagerBase::RoundComplete, [this] { MostrarContinuar(); });
}

ChallengeType GameOver::GetChallengeType() const {
    switch (*tipoJogo) {
        case Jardim: return ChallengeType::Jardim;
        case Corrida: return ChallengeType::Corrida;
        case Mercado: return ChallengeType::Mercado;
        case Gatinho: break;
    }
    return ChallengeType::Gatinhos;
}

void GameOver::AtivaTelaProgresso() {
    if (telaFimTreinoAtiva) return;
    FirstRun* firstRun = FirstRun::running();
    if (!firstRun) {
        // showRounds returns false when the scene has no progress screen, so the continue button
        // stands in for it.
        continuarObj = !showRounds();
    } else if (scenes().activeName() != "soko1") {
        firstRun->ProximaTelaJogos();
    } else if (ManagerBase* manager = ManagerBase::current()) {
        manager->NextScene();
    }
}

}  // namespace solvira
