/*
 * Turns the level events of the game manager into the state that the end screens show. A win fills
 * in the score; a record shows its badge first and then joins the same path, while a loss and a
 * finished tier raise flags of their own. Round events go to the base class instead, which asks
 * the overrides below for the challenge, the number of slots and the progress display.
 */
#include "training/level/results/GameOverGeneral.h"

#include "core/menu/FirstRun.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/text/Phrases.h"
#include "platform/Audio.h"
#include "training/daily/DesafiosSO.h"
#include "training/difficulty/Nivel.h"
#include "training/level/GameExtras.h"
#include "training/level/ManagerBase.h"

namespace solvira {
namespace {

constexpr double kRecordBadgeSeconds = 2;

void playJingle(const QString& name) {
    service<Audio>().playEffect("training/sound/" + name);
}

QString tierLabel(const QString& nivel) {
    if (nivel == "Fácil") return phrase("Jogos/Dificuldade/Facil");
    if (nivel == "Médio") return phrase("Jogos/Dificuldade/Medio");
    return nivel == "Difícil" ? phrase("Jogos/Dificuldade/Dificil") : nivel;
}

}  // namespace

void GameOverGeneral::onEnable() {
    // The result is copied into the delayed call, which can run after this handler has returned
    // and its reference has ended.
    listen(ManagerBase::RecordeLevelComplete,
           [this](const LevelResult& result) { afterDelay([this, result] { startRoutine(NovoRecorde(result)); }); });
    listen(ManagerBase::LevelComplete,
           [this](const LevelResult& result) { afterDelay([this, result] { MostrarParabens(result); }); });
    listen(ManagerBase::LevelFail, [this](int) { afterDelay([this] { MostrarGameOver(); }); });
    listen(ManagerBase::LevelNivelComplete, &GameOverGeneral::VenceuNivel);
    listen(ManagerBase::RoundComplete, [this] { MostrarContinuar(); });
}

void GameOverGeneral::afterDelay(std::function<void()> show) {
    if (resultDelay > 0) {
        invokeAfter(resultDelay, std::move(show));
    } else {
        show();
    }
}

// The result is taken by value because the coroutine is suspended for two seconds before
// MostrarParabens reads it. Setting recordBeaten beforehand keeps the win jingle from following
// the record jingle.
Routine GameOverGeneral::NovoRecorde(LevelResult result) {
    estrelas = result.estrelas;
    recordBeaten = true;
    novoRecordObj = true;
    completeObj = true;
    playJingle("record");
    co_await seconds(kRecordBadgeSeconds);
    MostrarParabens(result);
}

void GameOverGeneral::MostrarParabens(const LevelResult& result) {
    if (const ManagerBase* manager = ManagerBase::current()) {
        if (SeasonalEventLoader* event = manager->eventoAtivo()) VerificarEvento(*event);
        const GameExtras& extras = service<GameExtras>();
        if (extras.photoGames.contains(manager->gameID)) photoButton = extras.photoButton;
    }
    if (!recordBeaten) playJingle("win");

    const int next = result.faseAtual + 1;
    // After level 35, next is 36 and appears as a number; after 36 it is 37, past the last level,
    // and the label takes the infinite wording.
    modoInfinito = next > kLastLevel;
    proximaFase = phrase("Jogos/GameOver/ProximaFase") + " " +
                  (modoInfinito ? phrase("Jogos/GameOver/Infinito") : QString::number(next));
    estrelas = result.estrelas;
    tituloFrase = result.tituloFrase;
    frase = result.frase;
    pontos = result.pontos;
    record = result.record;

    novoRecordObj = false;
    pontuacaoObj = true;
    completeObj = true;
}

void GameOverGeneral::MostrarGameOver() {
    failObj = true;
    playJingle("fail");
}

void GameOverGeneral::VenceuNivel(QString nivel) {
    nivelTxt = tierLabel(nivel);
    // The tier panel takes the place of the win panel, so the two flags change together.
    completeObj = false;
    venceuNivelObj = true;
    playJingle("tier");
}

void GameOverGeneral::VerificarEvento(SeasonalEventLoader& eventoHandler) {
    const bool hubUnlocked = playerSave().areas.areaZen.hubUnlocked;
    // An item drops only while the event runs, the area's hub is unlocked and today's supply is
    // not used up; otherwise recursoEvento stays as it was.
    if (!eventoHandler.eventoEmAndamento() || !hubUnlocked || !eventoHandler.hasResourceLeftToday()) return;
    recursoEvento = service<GameExtras>().eventPickup;
    eventoHandler.dropResource();
}

ChallengeType GameOverGeneral::GetChallengeType() const {
    const ManagerBase* manager = ManagerBase::current();
    return manager ? challengeTypeNamed(manager->gameID) : ChallengeType::Gatinhos;
}

int GameOverGeneral::slotsSeen() const {
    return DesafiosSO::instance().dailyChallengeNumber;
}

void GameOverGeneral::AtivaTelaProgresso() {
    // Progress is held back only when the end-of-training screen is up during a first run. Outside
    // a first run it is requested even with that screen up.
    if (telaFimTreinoAtiva && FirstRun::running()) return;
    logInfo(QString("Progresso: %1").arg(progressoFases()));
    showRounds();
}

}  // namespace solvira
