/*
 * Runs one level of a game scene from loading to leaving. onAwake gathers the parts, and onStart
 * decides between training and free play and loads the level before a tutorial replay may override
 * it. A free-play result ends in GameOverLivre, which needs VerificaRecorde to have settled the
 * record first; a training round ends in GameOverTreino, with recordTrainingScore supplying the
 * score that the reward screen needs. Level changes decided by the difficulty manager arrive as
 * events in MudaDificuldade. Scene changes pass through changeScene, which lets only the first one
 * through.
 */
#include "training/level/ManagerBase.h"

#include <algorithm>
#include <array>

#include "core/menu/FirstRun.h"
#include "core/navigation/TransicaoFases.h"
#include "core/save/GeneralGameManager.h"
#include "core/share/ShareButton.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"
#include "engine/text/Phrases.h"
#include "platform/Preferences.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/daily/TelaFimTreino.h"
#include "training/difficulty/DificuldadeManager.h"
#include "training/level/GameExtras.h"

namespace solvira {
namespace {

constexpr auto kReplayTutorialKey = "ReverTutorialJogo";
constexpr auto kPreviousScreenKey = "previous_screen";
constexpr auto kHubScene = "Home";
constexpr int kHighestTrainingLevel = 35;

Preferences& preferences() {
    return service<Preferences>();
}

QString tierName(int level, const std::array<const char*, kTierCount>& names) {
    return names[static_cast<std::size_t>(tierOfLevel(level))];
}

}  // namespace

ManagerBase::ManagerBase(Jogo jogo)
    : gameID(gameInfo(jogo).id), nameScene(gameInfo(jogo).scene), info_(gameInfo(jogo)) {}

ManagerBase* ManagerBase::current() {
    return world().find<ManagerBase>();
}

void ManagerBase::onAwake() {
    // Both a cover coming and one going restart this clock, from which inView measures its notice.
    connect(this, &ManagerBase::coveredChanged, this, [this] {
        inViewSince_ = service<Time>().now();
        world().askForFrames();
    });
    inViewSince_ = service<Time>().now();
    dificuldadeManager = addComponent<DificuldadeManager>(gameID);
    relogio = world().find<TempoRelogio>();
    firstRun = FirstRun::running() != nullptr;
}

void ManagerBase::onEnable() {
    listen(DificuldadeManager::MudarDificuldade, &ManagerBase::MudaDificuldade);
}

void ManagerBase::onDisable() {
    // The replay flag counts for one visit; onStart has copied it to refazendoTutorial.
    preferences().setInt(kReplayTutorialKey, 0);
    // The time scale is shared: closing a paused scene without this would leave the next one at
    // scale 0.
    if (holdsTime_) UnPauseGameManager();
}

void ManagerBase::onStart() {
    previousScreen_ = preferences().getText(kPreviousScreenKey);
    if (const DesafioDiarioManager* daily = DesafioDiarioManager::instance()) training = daily->CheckTraining(gameID);
    if (training) {
        LoadTrainingData();
    } else {
        LoadLivreData();
    }

    refazendoTutorial = preferences().getInt(kReplayTutorialKey);
    // Has to follow the loading above, whose level it replaces with 1.
    if (refazendoTutorial == 1) {
        setLevel(1);
        dificuldadeManager->storesLevels = false;
        if (flowchart) flowchart->setVariable("level", 0);
    }
    startRoutine(VerificarEvento());
}

void ManagerBase::LoadTrainingData() {
    setLevel(std::clamp(dificuldadeManager->PegaDificuldade(), 1, kLastLevel));
}

void ManagerBase::LoadLivreData() {
    // openNextLevel can store 37 after the last level, and the clamp brings it back to 36.
    setLevel(std::clamp(preferences().getInt(info_.levelKey()), 1, kLastLevel));
}

// The three numbers part ways later: MudaDificuldade moves _dificuldade alone, faseAtual stays at
// the level being played, and dificuldadeSave is its index from 0 in the record. Level 5 gives 5,
// 4 and 5 in the order below.
void ManagerBase::setLevel(int level) {
    _dificuldade = level;
    dificuldadeSave = std::clamp(level, 1, kLastLevel) - 1;
    faseAtual = level;
}

Routine ManagerBase::VerificarEvento() {
    logInfo("Verificando evento!");
    const GameExtras& extras = service<GameExtras>();
    if (!extras.addEventLoader) co_return;

    SeasonalEventLoader* loader = extras.addEventLoader(*this);
    // eventoAtivo_ is not set during this wait, so until it ends the level runs as if there were
    // no event.
    co_await loader->GetEventData();
    if (loader->hasEvent()) {
        eventoAtivo_ = loader;
    } else {
        loader->destroy();
    }
}

void ManagerBase::Acaboujogo() {
    ended = true;
}

void ManagerBase::GameOverLivre(bool venceu) {
    if (venceu) {
        GameOverComplete(
            {estrelas, tituloFrase, frase, truncateToInt(pontos), truncateToInt(recordeAntigo), faseAtual});
    } else {
        GameOverFail(faseAtual);
    }
}

// Ends once the level has been uncovered for `notice` seconds on end, counting the time before the
// call. Uncovered since 10 with a notice of 3, a call at 11 waits 2 more seconds.
Routine ManagerBase::inView(double notice) const {
    const Time& time = service<Time>();
    const auto uncovered = [this] { return !*covered; };
    // Like any wait, it is over at the next frame at the soonest.
    co_await nextFrame();
    for (;;) {
        co_await untilAnEvent(uncovered);
        const double left = inViewSince_ + notice - time.now();
        if (left <= 0) co_return;
        co_await seconds(left);
        // A cover that came and went in the meantime starts the notice again.
        if (!*covered && time.now() - inViewSince_ >= notice) co_return;
    }
}

// isNewRecord chooses the event, so VerificaRecorde has to run before this.
void ManagerBase::GameOverComplete(const LevelResult& result) const {
    (isNewRecord ? RecordeLevelComplete : LevelComplete)(result);
}

void ManagerBase::CompleteNivel(int level) const {
    LevelNivelComplete(tierName(level, {"Fácil", "Médio", "Difícil"}));
}

void ManagerBase::GameOverTreino(bool venceu) {
    roundWon = venceu;
    DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    if (daily) daily->endAGame(gameID, tierName(_dificuldade, {"facil", "medio", "dificil"}));
    RoundComplete();
    // Must come before the reward: showTrainingReward reads roundScore, which recordTrainingScore
    // has to set by then.
    CalculaPontuacao();
    if (daily && daily->TreinoCompletoPeloNome(gameID)) showTrainingReward();
}

void ManagerBase::showTrainingReward() {
    const DesafiosSO& challenges = DesafiosSO::instance();
    const int reward =
        service<Random>().range(challenges.minRecompensaMoedasTreino, challenges.maxRecompensaMoedasTreino + 1);
    preferences().setInt("NextReward", reward);
    // The screen decides the record from the skill's best itself, which is 0 before the first challenge.
    const double best = playerSave().dadosTreino.skill(info_.skill).best;
    if (auto* screen = world().find<TelaFimTreino>())
        screen->mostrarInfos(info_.skillText(), pontos, reward, best, *roundWon, *roundScore);
    nameScene = kHubScene;
}

void ManagerBase::recordTrainingScore(int score, int weight) {
    DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    if (!training || !daily) return;
    roundScore = score;
    // exchange returns the old flag, so the daily challenge gets only the first score of this
    // round, while later calls still update roundScore.
    if (!std::exchange(roundRecorded_, true)) daily->GuardaPtsTreinoRound(gameID, score, weight);
    if (!daily->TreinoCompletoPeloNome(gameID)) return;

    pontos = daily->CalculaPtsTreino(gameID);
    const double best = playerSave().dadosTreino.skill(info_.skill).best;
    // Without an earlier best the new score stands in for the old record, so the two compare as
    // equal.
    recordeAntigo = best == 0 ? pontos : best;
    logInfo(QString("Pontos totais: %1").arg(pontos));
}

void ManagerBase::MudaDificuldade(int valor) {
    // Stops at 35, so 34 plus 2 gives 35; a rule does not lead to level 36.
    _dificuldade = std::clamp(_dificuldade + valor, 1, kHighestTrainingLevel);
}

void ManagerBase::VerificaRecorde(bool venceu, int pts) {
    // A record of 0 means none yet, so a first win counts even with 0 points. Call it once per
    // result: recordeAntigo takes the new score, and a second call with the same nonzero points
    // would find no record.
    isNewRecord = venceu && (pts > recordeAntigo || recordeAntigo == 0);
    if (isNewRecord) recordeAntigo = pts;
    moedasGameOver = moedas_passouFase + (isNewRecord ? moedas_recorde : 0);
}

void ManagerBase::chooseWinTexts(const QString& frasePhrase) {
    static constexpr std::array kTitles{"Jogos/GameOver/Bom", "Jogos/GameOver/MuitoBem", "Jogos/GameOver/Excelente"};
    tituloFrase = phrase(kTitles[std::clamp(*estrelas, 1, 3) - 1]);
    frase = phrase(frasePhrase);
}

void ManagerBase::openNextLevel() {
    GameRecord& record = gameRecord();
    // Only a win at the frontier opens a level: with highestLevel 7, winning 7 opens 8, and
    // winning 3 leaves it at 7.
    if (faseAtual >= record.highestLevel && faseAtual < kLastLevel) record.SetHighestLevel(faseAtual + 1);
    storeLevelKey(faseAtual + 1);
}

void ManagerBase::storeResult(ScoredGameData& record, bool venceu, double time, const QString& report) const {
    // Stars never go down: a loss counts as 0 against those already stored.
    const int stars = std::max(record.starsAt(dificuldadeSave), venceu ? *estrelas : 0);
    record.SetData(dificuldadeSave, static_cast<float>(time), truncateToInt(recordeAntigo), stars, report);
}

void ManagerBase::AddMoedas(bool venceu) const {
    if (venceu && !training) playerSave().carteira.AddSaldo(moedasGameOver);
}

void ManagerBase::TaskOnClick() {
    // After levels 12, 24 and 36 the tier's completion is announced instead, and the scene change
    // is left to ProximaFaseNivel.
    if (endsTier(faseAtual)) {
        CompleteNivel(faseAtual);
    } else {
        NextScene();
    }
}

void ManagerBase::ProximaFaseNivel() {
    if (faseAtual >= kLastLevel) nameScene = kHubScene;
    NextScene();
}

void ManagerBase::Reiniciar() {
    // changeScene ignores a second exit itself, but the stored level and Reiniciou must be left
    // alone too.
    if (leaving_) return;
    // A win has already moved the key on.
    if (!training) storeLevelKey(faseAtual);
    changeScene(scenes().activeName());
    Reiniciou();
}

void ManagerBase::NextScene() {
    if (refazendoTutorial == 1 && !previousScreen_.isEmpty()) nameScene = previousScreen_;
    changeScene(nameScene);
}

void ManagerBase::SelecionarFase() {
    changeScene(info_.selectorScene());
}

void ManagerBase::changeScene(const QString& name) {
    if (!std::exchange(leaving_, true)) goToScene(name);
}

void ManagerBase::PauseGameManager() {
    holdsTime_ = true;
    service<Time>().setScale(0);
}

void ManagerBase::UnPauseGameManager() {
    holdsTime_ = false;
    service<Time>().setScale(1);
}

void ManagerBase::storeLevelKey(int level) const {
    preferences().setInt(info_.levelKey(), info_.storedLevel(level));
}

void ManagerBase::shareThisLevel() const {
    *ShareButton::gameID = gameID;
    *ShareButton::fase = QString::number(faseAtual);
}

void ManagerBase::rememberAsPreviousScreen() const {
    preferences().setText(kPreviousScreenKey, eventValues().currentScreen());
    preferences().save();
}

void ManagerBase::rememberAsLastPlace() const {
    preferences().setText("gameID", gameID);
    preferences().save();
}

GameRecord& ManagerBase::gameRecord() const {
    return *playerSave().gameRecord(gameID);
}

LevelEvents ManagerBase::eventValues() const {
    // The difficulty comes from dificuldadeSave, so events name the level played even after
    // MudaDificuldade has moved _dificuldade. Without a clock in the scene, the time comes from
    // the value that TempoRelogio shares.
    return {.gameName = gameID,
            .difficulty = dificuldadeSave + 1,
            .training = training,
            .score = truncateToInt(pontos),
            .time = QString::number(relogio ? relogio->reading() : *TempoRelogio::tempoAtual),
            .previousScreen = previousScreen_,
            .age = playerSave().perfil.idade};
}

void ManagerBase::eventoLevelStart() const {
    eventValues().sendStart("game_start");
}

void ManagerBase::eventoLevelComplete() {
    if (!std::exchange(enviouEvento_, true)) eventValues().sendResult("game_complete");
}

void ManagerBase::eventoLevelFail() {
    // A fail or a restart is sent each time it happens, and the flag keeps a later complete or
    // quit from being sent as well.
    enviouEvento_ = true;
    eventValues().sendResult("game_fail");
}

void ManagerBase::eventoLevelRestart() {
    enviouEvento_ = true;
    eventValues().sendStart("game_restart");
}

void ManagerBase::eventoLevelQuit() {
    if (!std::exchange(enviouEvento_, true)) eventValues().sendResult("game_quit");
}

void ManagerBase::eventoAnalyticsCompra(const QString& produto, int cost) const {
    eventValues().sendPurchase(produto, cost);
}

}  // namespace solvira
