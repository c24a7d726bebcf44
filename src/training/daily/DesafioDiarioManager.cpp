// The manager's life and its day logic. What happens while the challenges are played is in DesafioDiarioRounds.cpp.
#include "training/daily/DesafioDiarioManager.h"

#include "core/analytics/EventsHandler.h"
#include "core/menu/FirstRun.h"
#include "core/save/GeneralGameManager.h"
#include "core/save/StoredText.h"
#include "core/save/records/Padding.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "platform/StoredLanguage.h"
#include "training/daily/BlockGameUsageInfo.h"
#include "training/daily/DailyRules.h"
#include "training/daily/DaySet.h"
#include "training/difficulty/DificuldadeSO.h"

namespace solvira {
namespace {

Static<QPointer<DesafioDiarioManager>> liveManager;

}  // namespace

DesafioDiarioManager* DesafioDiarioManager::instance() {
    return *liveManager;
}

DesafioDiarioManager& DesafioDiarioManager::ensure() {
    if (!instance()) *liveManager = world().addPersistent<DesafioDiarioManager>();
    return *instance();
}

TreinoDiarioData& DesafioDiarioManager::treinoDiarioData() {
    return playerSave().areas.treinamentoDiario;
}

// The order of the steps counts. Levels are loaded while `isOnBoarding` still has its old value,
// and `previous_screen` and `diasAcesso` are set before `startNewDay()`, whose event carries both.
void DesafioDiarioManager::runDayLogic(const std::vector<ChallengeType>& desafioManual) {
    TreinoDiarioData& record = treinoDiarioData();
    const QDateTime now = service<Clock>().now();
    loadTrainingLevels();
    isOnBoarding = FirstRun::running() && !playerSave().onboarding.segundoAcesso;
    previous_screen = service<Preferences>().getText("previous_screen");
    PegaDiasPassados();

    // Read first: the new-day test stamps today over it.
    const std::optional<QDateTime> lastSet = parseStoredDate(record.ultimoDiaDesafios);
    const bool newDay = BlockGameUsageInfo::instance().canChangeDailyChallenge();
    if (record.ultimoDiaDesafios.isEmpty()) {
        record.ultimoDiaDesafios = storedDateTime(now);
        record.dirty = true;
    }

    DaySet set(challengesDesign, DificuldadeSO::instance(), record, service<Random>());
    // The first run draws again on each call until `segundoAcesso` is set, whatever the date.
    if (newDay || isOnBoarding) {
        // Only a stored date of exactly yesterday keeps the streak. On the 10th, the 9th keeps it;
        // the 8th, or a date that cannot be read, passes false and the streak restarts from 0.
        startNewDay(lastSet && lastSet->date() == now.date().addDays(-1));
        daySlots = set.draw({desafioManual, isOnBoarding, FirstRun::running() != nullptr});
        // The name belonged to the old set. Left in place, it would make a challenge of the same
        // type in the new set keep its rounds unasked.
        keptChallenge_.clear();
        GeneralGameManager::instance().saveSoon();
    } else {
        // The reloaded slots replace the old ones, which stay in `before` so that a kept challenge
        // can take back its scores. After a restart of the app both `before` and `keptChallenge_`
        // are empty, and nothing is copied.
        const std::vector<DaySlot> before = std::exchange(daySlots, set.reload());
        // The save holds the count of a kept challenge's rounds, and this the scores that they weigh in.
        for (DaySlot& slot : daySlots) {
            const auto kept = std::ranges::find(before, slot.challengeType, &DaySlot::challengeType);
            if (keepsRounds(slot) && kept != before.end()) slot.dataSlots = kept->dataSlots;
        }
    }
    AllChallengesTime = record.allChallengesTime;
    VerificaUltimaJogada();
    changed();
}

void DesafioDiarioManager::loadTrainingLevels() {
    for (DificuldadesClass& game : DificuldadeSO::instance().jogos) {
        // `isOnBoarding` is still that of the previous run: the two trial games then start from their tutorials.
        if (isOnBoarding) {
            if (game.gameName == "Gatinhos" || game.gameName == "Jardim") game.dificuldadeInicial = 0;
        } else if (const GameRecord* saved = playerSave().gameRecord(game.gameName)) {
            game.dificuldade = game.dificuldadeInicial = saved->highestTraining;
        }
    }
}

void DesafioDiarioManager::startNewDay(bool diaAnteriorCompleto) {
    TreinoDiarioData& record = treinoDiarioData();
    if (!diaAnteriorCompleto) record.diasSequencia = 0;
    // Never reset: from the eighth draw on, every day sends the event.
    if (++record.diasSemana > kDaysPerWeek) {
        sendEvent("challenge_week", {{"streak", record.diasSequencia}, {"week", record.diasSemana}});
    }
    record.diaCompleto = false;
    record.allChallengesTime = 0;
}

// Ends by stamping the current time, so one absence is charged once; days short of a full step are
// then forgotten. Without a full step the stamp stays as it is.
void DesafioDiarioManager::VerificaUltimaJogada() {
    TreinoDiarioData& record = treinoDiarioData();
    DificuldadeSO& dificuldades = DificuldadeSO::instance();
    const int idleDays = wholeDaysSince(record.ultimaDataJogada, service<Clock>().now());
    logInfo(QString("Tempo desde a ultima vez jogada: %1 dias").arg(idleDays));
    // Whole steps only: with `diasCairDif` at 3, 7 idle days give 7 / 3 = 2 steps, so level 5
    // falls to 3 and level 2 stops at 1. A value of 0 or less turns the lowering off instead of
    // dividing by it.
    const int steps = dificuldades.diasCairDif > 0 ? idleDays / dificuldades.diasCairDif : 0;
    if (steps <= 0) return;

    // The scores are indexed by game id below, so a list shorter than the table of games must grow
    // first; ids have to stay below the number of games.
    padTo(record.treinoPontuacao, static_cast<int>(dificuldades.jogos.size()));
    for (DificuldadesClass& game : dificuldades.jogos) {
        game.dificuldade = std::max(1, game.dificuldade - steps);
        game.dificuldadeInicial = std::max(1, game.dificuldadeInicial - steps);
        int& score = record.treinoPontuacao[game.id];
        score = decayedScore(score, dificuldades.pontuacaoCair, steps);
    }
    dificuldades.SalvaDificuldades();
    // The day's first visit to the hub comes here: its load does not wait for the save.
    stampLastPlayed(false);
}

// Counts from the first access, so that day itself is 0. When the stored date cannot be read,
// `diasAcesso` keeps its earlier value.
void DesafioDiarioManager::PegaDiasPassados() {
    TreinoDiarioData& record = treinoDiarioData();
    const QDateTime now = service<Clock>().now();
    if (record.dataPrimeiroAcesso.isEmpty()) {
        record.dataPrimeiroAcesso = storedDateTime(now);
        record.dirty = true;
    }
    if (parseStoredDate(record.dataPrimeiroAcesso)) diasAcesso = wholeDaysSince(record.dataPrimeiroAcesso, now);
}

void DesafioDiarioManager::stampLastPlayed(bool writeNow) {
    TreinoDiarioData& record = treinoDiarioData();
    record.ultimaDataJogada = storedDateTime(service<Clock>().now());
    record.dirty = true;
    if (writeNow) {
        GeneralGameManager::instance().saveData();
    } else {
        GeneralGameManager::instance().saveSoon();
    }
}

void DesafioDiarioManager::ResetarTreinamentoDiario() {
    Preferences& preferences = service<Preferences>();
    // Read before `clear()`, which removes it with the rest; an unset language stays unset.
    const QString language = preferences.getText(StoredLanguage::kKey);
    preferences.clear();
    if (!language.isEmpty()) preferences.setText(StoredLanguage::kKey, language);
}

void DesafioDiarioManager::sendEvent(const QString& name, DataDictionary parameters) const {
    parameters["access_day"] = diasAcesso;
    parameters["previous_screen"] = previous_screen;
    parameters["current_screen"] = scenes().activeName();
    parameters["estimated_age"] = playerSave().perfil.idade;
    EventsHandler::instance().newEvent(name, parameters);
}

// The clock starts at a scene such as "DescricaoArvore"; opening "Cafeteria" does not start it.
// `completeChallenge()` and `VoltouPraCidade()` reset it.
void DesafioDiarioManager::onEnable() {
    listen(scenes().activeSceneChanged, [this](const QString&, const QString& scene) {
        if (scene.contains("Descricao")) currentChallengeTime.start();
    });
}

// The stamp is the time the app was last left, not that of the last round, and idle days are
// counted from it. It is written at once, as the system may end an app in the background.
void DesafioDiarioManager::onFocusChanged(bool hasFocus) {
    if (!hasFocus) stampLastPlayed();
}

void DesafioDiarioManager::onQuit() {
    stampLastPlayed();
}

void DesafioDiarioManager::onDestroy() {
    if (instance() == this) *liveManager = nullptr;
}

}  // namespace solvira
