/*
 * Shows the result of a finished training and pays its reward. `mostrarInfos()` fills and opens
 * the screen; from there the player collects the reward, or gives it up to play the challenge
 * again. `collected` and `leaving_` keep these from happening twice, and a reward left pending is
 * collected when the app loses focus, outside the first run, or quits.
 */
#include "training/daily/TelaFimTreino.h"

#include "core/menu/FirstRun.h"
#include "core/navigation/TransicaoFases.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/Audio.h"
#include "platform/Preferences.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/daily/Skills.h"

namespace solvira {
namespace {

/// The first run leaves its kittens for the garden instead of showing a gift. True when it did.
bool moveFirstRunToGarden() {
    FirstRun* firstRun = FirstRun::running();
    if (!firstRun || firstRun->etapa() != EtapaOnBoarding::Gatinhos) return false;
    firstRun->IrParaJardim();
    return true;
}

}  // namespace

bool TelaFimTreino::isActiveInScene() {
    const TelaFimTreino* screen = world().find<TelaFimTreino>();
    return screen && screen->active_;
}

void TelaFimTreino::mostrarInfos(const QString& treino, double pontos, int recompensa, double recordeAntigo,
                                 bool venceuRodada, int pontosDaRodada) {
    logInfo(QString("pontos %1 recordeAntigo %2").arg(pontos).arg(recordeAntigo));
    habilidade = static_cast<int>(skillOfText(treino));
    textoPontos = pontos;
    const bool firstTime = recordeAntigo <= 0;
    // A first result is a record when the round was won with points; later ones when they reach
    // the old record, so 800 against 800 counts and 700 shows the old one instead. A lost first
    // round shows neither.
    infosNovoRecorde = firstTime ? venceuRodada && pontos > 0 : recordeAntigo <= pontos;
    infosRecordeAntigo = !firstTime && !*infosNovoRecorde;
    textoRecordeAntigo = recordeAntigo;
    venceu = venceuRodada;
    pontosRodada = pontosDaRodada;
    proximaRecompensa = recompensa;
    // Taken before `coletarRecompensas()` adds the reward.
    totalMoedasAntigo = playerSave().carteira.saldo;
    desativarNoOnboarding = FirstRun::running() != nullptr;
    presenteAnim = false;
    collected = false;
    active_ = true;
    service<Audio>().playEffect("daily/sound/challenge");
    show();
}

void TelaFimTreino::abrirPresentes() {
    if (leaving_) return;
    leaving_ = moveFirstRunToGarden();
    presenteAnim = !leaving_;
}

void TelaFimTreino::coletarRecompensas() {
    if (!active_ || collected || leaving_) return;
    // Set first, because closing the screen, losing focus and quitting all lead here, and the
    // coins must be paid once.
    collected = true;
    DesafioDiarioManager::treinoDiarioData().recompensaSeFecharApp = false;
    playerSave().carteira.AddSaldo(proximaRecompensa);
    if (DesafioDiarioManager* manager = DesafioDiarioManager::instance()) {
        manager->CompletaDesafioChallenge();
        manager->SalvarPontuacaoTreino(manager->lastFinishedGame());
    }
    service<Preferences>().setInt("NextReward", 0);
    GeneralGameManager::instance().saveData();
    leaving_ = moveFirstRunToGarden();
}

void TelaFimTreino::ClicouFechar() {
    coletarRecompensas();
}

void TelaFimTreino::RefazerDesafio() {
    DesafioDiarioManager* manager = DesafioDiarioManager::instance();
    DesafiosClass* row = DesafiosSO::instance().row(service<Preferences>().getInt("desafioId"));
    if (!manager || !row || collected || leaving_) return;

    DesafioDiarioManager::treinoDiarioData().recompensaSeFecharApp = false;
    // `VoltouPraCidade()` resets active slots only and clears `training` on all of them. So the
    // row is made active before the call, to lose its rounds, and set to training after it.
    row->active = true;
    manager->VoltouPraCidade();
    row->training = true;
    NextScene(row->gameSceneToGo());
}

void TelaFimTreino::NextScene(const QString& nameScene) {
    // A second click finds `leaving_` already set and does nothing.
    if (std::exchange(leaving_, true)) return;
    logInfo("NameScene: " + nameScene);
    DesafioDiarioManager* manager = DesafioDiarioManager::instance();
    if (manager && !nameScene.isEmpty()) manager->VoltarTelaTreinos();
    goToScene(nameScene.isEmpty() ? "Home" : nameScene);
}

void TelaFimTreino::onFocusChanged(bool hasFocus) {
    // A phone may end the app in the background without warning. The first run resumes by itself.
    if (!hasFocus && !FirstRun::running()) collectPendingReward();
}

void TelaFimTreino::onQuit() {
    collectPendingReward();
}

// `recompensaSeFecharApp` is lowered once the reward is collected or given up, so quitting right
// after either pays nothing more.
void TelaFimTreino::collectPendingReward() {
    if (DesafioDiarioManager::treinoDiarioData().recompensaSeFecharApp) coletarRecompensas();
}

}  // namespace solvira
