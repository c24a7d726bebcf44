/*
 * Carries a finished round from its counts to a level change. For the hit and percentage rules,
 * sendDifficultyValues must first fill tier_; then measure gathers counts, clock time and run, a
 * function of DifficultyRules decides, and apply stores the run and raises MudarDificuldade.
 * Without that first event the round is judged by the tier of an earlier one, or by the defaults.
 * The counter, faces and garden games skip measure and apply and raise the change directly, while
 * origami writes its level itself.
 */
#include "training/difficulty/DificuldadeManager.h"

#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/Preferences.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/difficulty/DificuldadeSO.h"
#include "training/level/TempoRelogio.h"

namespace solvira {

void DificuldadeManager::MandaValoresDificuldade(Nivel nivel, double tempoAMais) {
    sendDifficultyValues(timeMultiplierOf(nivel), tempoAMais, nivel);
}

DificuldadeManager::DificuldadeManager(QString gameName) : gameName_(std::move(gameName)) {}

void DificuldadeManager::onEnable() {
    listen(sendDifficultyValues, &DificuldadeManager::GetDifficultyValues);
}

DificuldadesClass& DificuldadeManager::dificuldadesJogo() const {
    DificuldadeSO& table = DificuldadeSO::instance();
    DificuldadesClass* row = table.find(gameName_);
    // front() needs at least one row, which the table's constructor demands.
    return row ? *row : table.jogos.front();
}

void DificuldadeManager::SalvaDificuldade(int novaDif) const {
    if (!storesLevels) return;
    dificuldadesJogo().dificuldade = novaDif;
    // The row serves the running app, and the record keeps the level beyond it; a game without a
    // record gets only the row.
    if (GameRecord* record = playerSave().gameRecord(gameName_)) record->SetHighestTraining(novaDif);
}

void DificuldadeManager::GetDifficultyValues(double mult, double sum, Nivel lv) {
    const DificuldadesClass& row = dificuldadesJogo();
    switch (lv) {
        case Nivel::facil: tier_ = {mult, sum, row.bemFacil, row.malFacil}; break;
        case Nivel::medio: tier_ = {mult, sum, row.bemMedio, row.malMedio}; break;
        case Nivel::dificil: tier_ = {mult, sum, row.bemDificil, row.malDificil}; break;
    }
}

TimedRound DificuldadeManager::measure(int acertos, int erros) const {
    const TempoRelogio* relogio = world().find<TempoRelogio>();
    const TimedRound round{acertos, erros, relogio ? relogio->secondsInFloat() : 0, vezesNaFase,
                           service<Preferences>().getInt(kVeryFastRunKey)};
    logInfo(QString("Tempo esperado: %1\nTempo do jogador: %2")
                .arg(tier_.expectedTime(dificuldadesJogo()))
                .arg(round.timePerAnswer()));
    return round;
}

// `step.delta` is the rule's own decision and is only logged; `delta` is what the event carries
// after the limit at the first level. From level 2, a step of -3 is raised as -1.
void DificuldadeManager::apply(const DifficultyStep& step, int delta) const {
    // The reason must not be null: its first character tells whether there is text to log.
    if (*step.reason) logInfo(step.reason);
    service<Preferences>().setInt(kVeryFastRunKey, step.veryFastRun);
    MudarDificuldade(delta);
    logInfo(
        QString(step.delta < 0 ? "Diminuiu %1 dificuldades" : "Aumentou %1 dificuldades").arg(std::abs(step.delta)));
}

void DificuldadeManager::CalculaDificuldade(int acertos, int erros, int difAtual) {
    const DifficultyStep step = hitAndErrorStep(measure(acertos, erros), dificuldadesJogo(), tier_);
    // The kittens' first level has index 0, and a bad round there stays there.
    apply(step, difAtual == 0 ? std::max(step.delta, 0) : deltaStoppingAtFirstLevel(difAtual, step.delta));
}

void DificuldadeManager::CalculaDificuldadeRound(int acertos, int erros, int difAtual) {
    const TimedRound round = measure(acertos, erros);
    logInfo(QString("Pontuação: %1").arg(round.hitPercentage()));
    const DifficultyStep step = percentageStep(round, dificuldadesJogo(), tier_);
    apply(step, deltaStoppingAtFirstLevel(difAtual, step.delta));
}

void DificuldadeManager::CalculaDificuldadeOrigami(int tempoLevel, int tempoJogado, int difAtual) {
    if (!storesLevels) return;
    // No lower limit is needed, since deltaOrigami gives 0, 1 or 2.
    const int level = difAtual + deltaOrigami(tempoLevel, tempoJogado);
    service<Preferences>().setInt("origami_dificuldadeTraining", level);
    dificuldadesJogo().dificuldade = level;
}

bool DificuldadeManager::isGardenDrawDue(const GardenProgress& garden, int difAtual) const {
    // The last level has no next one, so a draw is due whatever the daily challenge holds.
    if (difAtual + 1 >= std::ssize(garden.fases)) return true;
    DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    const DaySlot* slot = daily ? daily->slotOf(gameName_) : nullptr;
    // With niveisNormais 2, the draw starts once timesDone reaches 2; a nonzero nReiniciouFase
    // leads to the normal +1 instead.
    return slot && slot->active() && garden.nReiniciouFase == 0 && slot->timesDone >= garden.niveisNormais;
}

void DificuldadeManager::CalculaDificuldadeSoko(const GardenProgress& garden, int difAtual) {
    if (!isGardenDrawDue(garden, difAtual)) {
        logInfo("Mudou dificuldade normal (+1)");
        MudarDificuldade(1);
        return;
    }
    const GardenDraw draw = gardenDraw(garden, difAtual);
    if (*draw.reason) logInfo(draw.reason);
    const int index = service<Random>().pick(draw.candidates);
    logInfo(QString("fase sorteada: %1").arg(index + 1));
    logInfo("Dificuldade aleatoria");
    // The event carries a change, not a level: drawing index 1 from 5 sends -4.
    MudarDificuldade(index - difAtual);
}

void DificuldadeManager::CalculaDificuldadeContador(const RoundContador& round) {
    MudarDificuldade(deltaContador(round));
}

void DificuldadeManager::CalculaDificuldadeRostos(bool venceu, double tempoResposta, int errosNaFase) {
    MudarDificuldade(deltaRostos({venceu, tempoResposta, errosNaFase, vezesNaFase}));
}

}  // namespace solvira
