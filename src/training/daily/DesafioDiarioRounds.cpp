// DesafioDiarioManager while the challenges are played: rounds, scores, completion and the return to the hub.
#include <algorithm>

#include "core/save/DataDictionary.h"
#include "core/save/GeneralGameManager.h"
#include "core/save/StoredText.h"
#include "core/save/records/Padding.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "platform/Preferences.h"
#include "training/daily/DailyRules.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/difficulty/DificuldadeSO.h"

namespace solvira {
namespace {

/// The "challenge_day" event always names this many challenges.
constexpr int kReportedChallenges = 3;

void storeProgress(int slot, int timesDone) {
    TreinoDiarioData& record = DesafioDiarioManager::treinoDiarioData();
    padTo(record.progressoDesafio, slot + 1);
    record.progressoDesafio[slot] = timesDone;
}

}  // namespace

// An empty name finds nothing, though a slot filled with `blankRow` has an empty type name. The
// pointer leads into `daySlots` and dies when `runDayLogic()` replaces them.
DaySlot* DesafioDiarioManager::slotOf(const QString& gameName) {
    const auto found = std::ranges::find(daySlots, gameName, &DaySlot::challengeType);
    return found != daySlots.end() && !gameName.isEmpty() ? &*found : nullptr;
}

void DesafioDiarioManager::enterChallenge(int slot) {
    DesafiosClass& row = *daySlots.at(slot).desafioAtivo;
    service<Preferences>().setInt("desafioId", row.id);
    row.training = true;
}

// Still true between the last round and the reward: `endAGame()` clears `active` only, and
// `completeChallenge()` clears `training`.
bool DesafioDiarioManager::CheckTraining(const QString& gameName) const {
    return std::ranges::any_of(
        daySlots, [&](const DaySlot& slot) { return slot.challengeType == gameName && slot.desafioAtivo->training; });
}

// A finishing round takes one of two ways. A game stops here with `slotId` noted, and the reward
// screen closes it through `CompletaDesafioChallenge()`; an activity is closed at once. Rounds
// after that are still counted, but `active` being false keeps them from finishing it twice.
void DesafioDiarioManager::endAGame(const QString& gameName, const QString& /*nivelFase*/) {
    for (int i = 0; i < std::ssize(daySlots); ++i) {
        DaySlot& slot = daySlots[i];
        if (slot.challengeType != gameName) continue;

        storeProgress(i, ++slot.timesDone);
        treinoDiarioData().dirty = true;
        // Only a round that still counts renews the zen gift; repeating a finished task would farm it.
        if (slot.active()) treinoDiarioData().resourceAlreadyReceived = false;

        // With a target of 3, the third round brings `timesDone` to 3 and finishes the challenge.
        if (slot.active() && slot.progressTarget <= slot.timesDone) {
            if (gameName == keptChallenge_) keptChallenge_.clear();
            slotId = i;
            terminouTreino = true;
            slot.desafioAtivo->active = false;
            // A game is saved with its reward; the other activities have no reward screen to close them.
            if (slot.desafioAtivo->isGame()) return;
            completeChallenge(i);
        }
        GeneralGameManager::instance().saveData();
    }
}

int DesafioDiarioManager::GetTimesDone(const QString& gameName) {
    const DaySlot* slot = slotOf(gameName);
    return slot ? slot->timesDone : 0;
}

void DesafioDiarioManager::GuardaPtsTreinoRound(const QString& gameName, int pontuacao, int dificuldade) {
    DaySlot* slot = slotOf(gameName);
    if (!slot) return;
    DataSlots& rounds = slot->dataSlots;
    // The key takes the number of rounds before this one, so it must be built ahead of
    // `push_back`: "Rostos0", then "Rostos1". After a return to the hub that clears the rounds,
    // the numbers start at 0 again and overwrite.
    treinoDiarioData().pontosRound[gameName + QString::number(rounds.pontuacaoSlot.size())] = pontuacao;
    rounds.pontuacaoSlot.push_back(pontuacao);
    rounds.dificuldadeSlot.push_back(std::max(dificuldade, 1));
}

bool DesafioDiarioManager::TreinoCompleto(const QString& /*gameName*/) {
    treinoDiarioData().recompensaSeFecharApp = true;
    return terminouTreino;
}

bool DesafioDiarioManager::TreinoCompletoPeloNome(const QString& gameName) {
    treinoDiarioData().recompensaSeFecharApp = true;
    const DaySlot* slot = slotOf(gameName);
    return slot && !slot->active();
}

// Needs the rounds still in memory, so it has to run before `VoltouPraCidade()` clears them. A
// name that is not among the games gets its score returned but not stored.
int DesafioDiarioManager::CalculaPtsTreino(const QString& gameName) {
    const DaySlot* slot = slotOf(gameName);
    if (!slot) return 0;
    const int score = weightedScore(slot->dataSlots);
    if (const DificuldadesClass* game = DificuldadeSO::instance().find(gameName)) {
        TreinoDiarioData& record = treinoDiarioData();
        padTo(record.treinoPontuacao, game->id + 1);
        record.treinoPontuacao[game->id] = score;
        record.dirty = true;
    }
    return score;
}

int DesafioDiarioManager::trainingScoreOf(const QString& gameName) {
    const DificuldadesClass* game = DificuldadeSO::instance().find(gameName);
    const std::vector<int>& scores = treinoDiarioData().treinoPontuacao;
    return game && game->id < std::ssize(scores) ? scores[game->id] : 0;
}

// Reads the score that `CalculaPtsTreino()` stored, so that call comes first. Names that are not
// games add nothing.
void DesafioDiarioManager::SalvarPontuacaoTreino(const QString& gameName) {
    if (!DificuldadeSO::instance().find(gameName)) return;
    DadosTreinoData& history = playerSave().dadosTreino;
    for (const DaySlot& slot : daySlots) {
        if (slot.challengeType != gameName) continue;
        history.SalvarPontuacaoTreino(slot.desafioAtivo->habilidade, static_cast<float>(trainingScoreOf(gameName)));
    }
}

// `slotId` starts at 0 and is set only by `endAGame()`, so the name means something only once a
// challenge has been finished.
QString DesafioDiarioManager::lastFinishedGame() const {
    return slotId < std::ssize(daySlots) ? daySlots[slotId].challengeType : QString();
}

void DesafioDiarioManager::CompletaDesafioChallenge() {
    completeChallenge(slotId);
}

// Each call counts in `totalConcluido`, so a caller must make only one per finished challenge; on
// the reward screen `collected` sees to that.
void DesafioDiarioManager::completeChallenge(int slot) {
    if (slot < 0 || slot >= std::ssize(daySlots)) {
        logError(QString("Today has no challenge in slot %1.").arg(slot));
        return;
    }
    DesafiosClass& row = *daySlots[slot].desafioAtivo;
    row.active = false;
    row.training = false;
    mostrarDesafioDiario = true;
    sendEvent("challenge_complete",
              {{"challenge", QString::number(row.id)}, {"time", truncateToInt(currentChallengeTime.seconds())}});
    // Added before the clock is reset and before `dayComplete()`, whose event reports the total
    // with this challenge in it. The sum keeps fractions: 40.6 and 50.7 make 91.3, stored as 91,
    // where truncating each would give 90.
    AllChallengesTime += currentChallengeTime.seconds();
    currentChallengeTime.reset();

    TreinoDiarioData& record = treinoDiarioData();
    ++record.totalConcluido;
    record.allChallengesTime = truncateToInt(AllChallengesTime);
    record.dirty = true;
    if (checkDailyComplete()) dayComplete();
    DificuldadeSO::instance().SalvaDificuldades();
    changed();
}

// An empty set counts as complete, and a slot on an untouched `blankRow` counts as finished, since
// that row is not active.
bool DesafioDiarioManager::checkDailyComplete() const {
    return std::ranges::none_of(daySlots, &DaySlot::active);
}

bool DesafioDiarioManager::diaCompleto() const {
    return treinoDiarioData().diaCompleto;
}

void DesafioDiarioManager::dayComplete() {
    if (diaCompleto()) return;
    TreinoDiarioData& record = treinoDiarioData();
    record.diaCompleto = true;
    // The next day's run compares this date with its own: a set finished at 00:10 on the 10th is
    // dated the 10th, and the streak holds on the 11th.
    record.ultimoDiaDesafios = storedDateTime(service<Clock>().now());
    record.AddDia();

    DataDictionary parameters;
    for (int i = 0; i < kReportedChallenges; ++i) {
        const int id = i < std::ssize(record.desafioAtivo) ? record.desafioAtivo[i] : 0;
        parameters[QString("challenge%1").arg(i + 1)] = QString::number(id);
    }
    parameters["time"] = truncateToInt(AllChallengesTime);
    parameters["streak"] = record.diasSequencia;
    sendEvent("challenge_day", parameters);
    dayCompleted();
}

void DesafioDiarioManager::VoltouPraCidade() {
    for (int i = 0; i < std::ssize(daySlots); ++i) {
        DaySlot& slot = daySlots[i];
        slot.desafioAtivo->training = false;
        // Finished slots and the kept one hold on to their count and scores; the others go back to
        // 0 rounds, also in the record.
        if (!slot.active() || keepsRounds(slot)) continue;
        slot.timesDone = 0;
        slot.dataSlots = {};
        storeProgress(i, 0);
    }
    // Changes made to `dificuldade` in play last only until here, except for the kept challenge.
    // Finishing ends that exception, because `keepsRounds()` asks for an active slot.
    for (DificuldadesClass& game : DificuldadeSO::instance().jogos) {
        const DaySlot* slot = slotOf(game.gameName);
        if (!slot || !keepsRounds(*slot)) game.dificuldade = game.dificuldadeInicial;
    }
    terminouTreino = false;
    currentChallengeTime.stop();
    currentChallengeTime.reset();
    voltarTelaTreinos = false;
    changed();
}

void DesafioDiarioManager::keepRounds(const QString& gameName) {
    const DaySlot* slot = slotOf(gameName);
    if (slot && slot->active()) keptChallenge_ = gameName;
}

int DesafioDiarioManager::GetTrainingProgress() const {
    return static_cast<int>(std::ssize(daySlots) - std::ranges::count_if(daySlots, &DaySlot::active));
}

int DesafioDiarioManager::GetTrainingPercentage() const {
    // Multiplying first keeps the precision: 2 of 3 give 200 / 3 = 66, where 2 / 3 first would
    // give 0.
    return daySlots.empty() ? 0 : GetTrainingProgress() * 100 / static_cast<int>(daySlots.size());
}

}  // namespace solvira
