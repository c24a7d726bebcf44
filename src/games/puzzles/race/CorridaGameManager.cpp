/*
 * Runs one lap of the typing race, from loading its level to paying its coins. The level number,
 * taken from the preferences or from the training difficulty, becomes an index from 0, and onStart
 * prepares the clock and the flowchart with it. lapStart draws the words and starts the timers;
 * from then on fixed updates watch the clock, while typing and obstacle events change the
 * counters, the stars and the sprint flag. lapFinish stops all this and branches to a free or a
 * training result, both worked out from the counters of the lap. Once ended is set, lapStart
 * refuses another lap.
 */
#include "games/puzzles/race/CorridaGameManager.h"

#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Table.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/text/Phrases.h"
#include "games/puzzles/race/older/CorridaNextLevel.h"
#include "platform/Preferences.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/difficulty/DificuldadeManager.h"

namespace solvira {
namespace {

constexpr auto kFirstTimeKey = "corrida_primeiravez";
constexpr auto kHardestPatternKey = "corrida_difRecorde";
constexpr auto kInfiniteStepKey = "FaseCorridaInfinito";
constexpr auto kLastLapKey = "UltimaCorrida";
constexpr int kMostInfiniteSteps = 1'000'000;

/// In training the finish line comes when the clock shows these seconds.
constexpr double finishLineTime = 2;
constexpr double tempoExtraGanho = 10;
constexpr double multiplicadorSlowMotion = 0.5;

Preferences& preferences() {
    return service<Preferences>();
}

CorridaGameData& gameData() {
    return playerSave().corrida;
}

}  // namespace

CorridaGameManager* CorridaGameManager::manager() {
    return world().find<CorridaGameManager>();
}

// The language is asked at each call, so words, delays and training time come from the table of
// the language in force at that moment.
const CorridaLevelDescriptor& CorridaGameManager::levelDesign() const {
    return service<Phrases>().language() == Language::English ? table<CorridaTablesEn>().levelDesign
                                                              : table<CorridaTablesPt>().levelDesign;
}

void CorridaGameManager::onEnable() {
    ManagerBase::onEnable();
    listen(CorridaObstacle::OnPlayerHitObstacle, &CorridaGameManager::hitObstacle);
}

void CorridaGameManager::onStart() {
    ManagerBase::onStart();
    loadLevelData();
    connect(virtualKeyboard, &VirtualKeyboard::typed, this, &CorridaGameManager::verifyTyping);
    // Erasing goes straight to setTyped, so the shorter text shows without counting as a letter or
    // an error.
    connect(virtualKeyboard, &VirtualKeyboard::erased, this, &CorridaGameManager::setTyped);

    flowchart->setVariable("level", level + 1);
    flowchart->setVariable("treino", *training);
    // Must be read before the key is cleared below. A missing key counts as a first visit.
    flowchart->setVariable("primeiraVez", preferences().getInt(kFirstTimeKey, 1) == 1);
    preferences().setInt(kFirstTimeKey, 0);

    // The clock is set but stands still until lapStart, so the tutorial and the countdown cost no
    // time.
    relogio->pararTempo();
    relogio->defineTempoMaximo(levelDesign().GetTrainingTime(level));
    if (training) prolongarTempo->useLimit = 0;
    shareThisLevel();
}

void CorridaGameManager::LoadLivreData() {
    // A stored number below 1 is raised to 1, since 0 would give the index -1.
    setLevel(std::max(preferences().getInt(info().levelKey(), 1), 1));
    preferences().setInt("UltimaFaseCorrida", level);
}

void CorridaGameManager::LoadTrainingData() {
    // A level number is stored and read back as an index, so a lap with no change of level still moves one up.
    setLevel(std::clamp(dificuldadeManager->PegaDificuldade(), 0, kLastLevel - 1) + 1);
}

// Number 1 gives index 0. The cap lets through one number past the last level: with 36 levels, 37
// gives index 36, the endless race, and 50 gives the same.
void CorridaGameManager::setLevel(int number) {
    ManagerBase::setLevel(std::min(number, kLastLevel + 1));
    level = faseAtual - 1;
}

void CorridaGameManager::loadLevelData() {
    obstacleCount = levelDesign().obstacleCount;
    recordeAntigo = gameData().levelAt(dificuldadeSave).bestTime;
    logInfo(QString("Jogando fase: %1").arg(level));
    logInfo(QString("Record antigo nessa fase (%1): %2").arg(level).arg(recordeAntigo));
}

void CorridaGameManager::lapStart() {
    if (inGame || ended) return;
    // What was typed for practice counts for nothing.
    hideWord();
    // A finished practice word leaves sprint set; without this the first obstacle would be cleared
    // with nothing typed.
    stopRun();
    _rightTypesCount = _wrongTypesCount = 0;
    estrelas = 3;

    inGame = true;
    setSpeed(lowSpeed);
    playerAnimator->setTrigger("Start");
    // Must come before selectWordsFreeMode, which draws the words with infinite_. The clamp turns
    // a negative stored step into 0.
    if (isInfinite()) infinite_ = {std::clamp(preferences().getInt(kInfiniteStepKey), 0, kMostInfiniteSteps)};
    selectWordsFreeMode();
    scheduleWord();
    scheduleObstacle(levelDesign().GetObstacleDelay(level));
    startTime = service<Time>().now();
    relogio->comecarTempo();

    preferences().setInt(kLastLapKey, level);
    flowchart->setVariable("MesmaFase", false);
    flowchart->setVariable("difRecorde", preferences().getInt(kHardestPatternKey));
    eventoLevelStart();
}

void CorridaGameManager::onFixedUpdate() {
    // Stands before the inGame test so that obstacles already gone are still taken away after the
    // lap.
    removePassedObstacles();
    if (!inGame) return;
    recalculateSpeed();
    watchClock();
}

// In free mode the extra time is offered once. At 0 the popup opens if the time can be bought, and
// the lap waits while it shows; when the clock runs out again, or nothing can be bought, the lap
// is lost.
void CorridaGameManager::watchClock() {
    const double timeLeft = *TempoRelogio::tempoAtual;
    if (training) {
        // A training lap always runs to the line, but one that the clock brought there was not won.
        if (timeLeft <= finishLineTime && !finishLinePlaced) {
            // Reached only while no finish line is placed. If the last word brought the line, this
            // stays false and the lap counts as won, even when the clock then drops below 2.
            outOfTime_ = true;
            placeFinishLine();
        }
    } else if (timeLeft <= 0 && !tempoExtra->shown) {
        if (!mostrouMaisTempo && tempoExtra->canBuy()) {
            popupTempoExtra();
        } else {
            lapFinish(false);
        }
    }
}

void CorridaGameManager::popupTempoExtra() {
    mostrouMaisTempo = true;
    tempoExtra->open();
}

void CorridaGameManager::comprarTempoExtra() {
    relogio->defineTempoMaximo(tempoExtraGanho);
    alterarEstrelas(1);
}

void CorridaGameManager::comprarSlowMotion() {
    // Purchases multiply: after two of them velocidadeAtual is 0.25. The clock and the scenery are
    // handed the factor 0.5 each time, not the product.
    velocidadeAtual = velocidadeAtual * multiplicadorSlowMotion;
    relogio->changeTimeMultiplier(multiplicadorSlowMotion);
    mudarVelocidadeCenario(multiplicadorSlowMotion);
    alterarEstrelas(1);
}

void CorridaGameManager::lapFinish(bool ganhouModoLivre) {
    if (!inGame) return;
    // Cleared first, so a second call returns at the guard, hitObstacle ignores late events and a
    // waiting hitEffect ends without slowing the runner.
    inGame = false;
    ended = true;
    cancelInvokes();
    relogio->pararTempo();
    tempoExtra->close();
    prolongarTempo->close();
    hideWord();
    virtualKeyboard->toggleKeyboard(false);
    playerAnimator->setTrigger(ganhouModoLivre || training ? "Final" : "Lose");
    GeneralGameManager::instance().saveData();
    stopRun();
    setSpeed(0);
    elapsedTime = startTime - service<Time>().now();

    if (training) {
        GameOverTreino(!outOfTime_);
    } else {
        GameOverLivre(ganhouModoLivre);
    }
    // Unlike the other games, the race pays in training too, and with or without a record.
    moedasGameOver = moedas_passouFase + moedas_recorde;
    // A lap that ends with the clock at 0 adds nothing to the wallet, though moedasGameOver still
    // holds the sum.
    if (*TempoRelogio::tempoAtual > 0) playerSave().carteira.AddSaldo(moedasGameOver);
}

void CorridaGameManager::CalculaPontuacao() {
    pontos = pts = corridaScore(levelDesign(), level, _rightTypesCount, elapsedTime);
    logInfo(QString("Pontuacao: %1").arg(pts));
    recordTrainingScore(pts, level);
    DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    if (training && daily && daily->TreinoCompleto(gameID))
        preferences().setInt(QString("TreinoPontuacao%1").arg(dificuldadeManager->PegaGameID()), pts);
}

void CorridaGameManager::GameOverLivre(bool venceu) {
    // Must come before storeRecord, which compares the pts set here.
    CalculaPontuacao();
    // The first sentence belongs to three stars.
    chooseWinTexts(QString("Jogos/Corrida/Frase%1").arg(4 - estrelas));
    storeRecord(venceu);
    if (venceu) {
        ManagerBase::GameOverLivre(true);
        advanceProgress();
        eventoLevelComplete();
    } else {
        GameOverFail(level);
        eventoLevelFail();
    }
}

// bestTime holds points, not seconds, and an equal score is no record. A lost lap can still set a
// record, but stars need a win and do not go down: 3 stored and 2 earned leaves 3.
void CorridaGameManager::storeRecord(bool venceu) {
    CorridaLevelData best = gameData().levelAt(dificuldadeSave);
    isNewRecord = pts > recordeAntigo;
    if (isNewRecord) {
        recordeAntigo = pts;
        best.bestTime = static_cast<float>(pts);
        logInfo(QString("Novo recorde na fase %1: %2").arg(level).arg(pts));
    }
    if (venceu) best.stars = std::max(best.stars, *estrelas);
    gameData().store(dificuldadeSave, best);
}

// Winning number 5 stores 6, while 36 and the endless 37 both store 36. With highestLevel at 5,
// winning 5 raises it to 6 and winning 3 leaves it alone. An endless win raises the stored step
// instead.
void CorridaGameManager::advanceProgress() {
    const int next = std::min(faseAtual + 1, kLastLevel);
    storeLevelKey(next);
    logInfo(QString("Setou proxima fase: %1").arg(next));
    if (isInfinite()) {
        preferences().setInt(kInfiniteStepKey, infinite_.infinityDifficult + 1);
    } else if (faseAtual >= gameData().highestLevel) {
        gameData().SetHighestLevel(gameData().highestLevel + 1);
    }
}

void CorridaGameManager::GameOverTreino(bool won) {
    adaptDifficulty(_rightTypesCount, _wrongTypesCount);
    dificuldadeManager->SalvaDificuldade(_dificuldade);
    preferences().setInt(kLastLapKey, _dificuldade);
    ManagerBase::GameOverTreino(won);
    eventoLevelComplete();
}

void CorridaGameManager::adaptDifficulty(int hits, int errors) {
    // Keeps the row lookup below inside the table. The clamped value stays in level afterwards.
    level = std::clamp(level, 1, levelDesign().lastIndex());
    currentLevel().MandaValoresDificuldade();
    // With the index in place of the number, a failed lap at the bottom would lead to a harder one.
    dificuldadeManager->CalculaDificuldadeRound(hits, errors, _dificuldade);
}

QString CorridaGameManager::nextWordString() {
    // With no right letter the whole word counts as errors: a word of 5 letters with 2 wrong keys
    // gives 5, not 2. The counters are then cleared, so the next call judges new letters only.
    adaptDifficulty(_rightTypesCount, _rightTypesCount > 0 ? _wrongTypesCount : static_cast<int>(nextWord->size()));
    level = _dificuldade;
    _rightTypesCount = _wrongTypesCount = 0;
    atualizaDifFluxo();
    return nextWord;
}

// The stored band only rises here, so a band is announced once: with 2 stored, bands 1 and 2 send
// nothing and 3 does.
void CorridaGameManager::atualizaDifFluxo() {
    const int band = static_cast<int>(currentLevel().nivelCorrida());
    flowchart->setVariable("difAtual", band);
    if (preferences().getInt(kHardestPatternKey) >= band) return;
    flowchart->send("verificarAvisos");
    preferences().setInt(kHardestPatternKey, band);
}

void CorridaGameManager::TaskOnClick() {
    if (isInfinite()) {
        ProximaFaseNivel();
    } else {
        ManagerBase::TaskOnClick();
    }
}

void CorridaGameManager::ProximaFaseNivel() {
    // A win leaves the level key at 36 at most; one step further lies the endless race.
    if (faseAtual >= kLastLevel) CorridaNextLevel::advanceLevelKey();
    NextScene();
}

LevelEvents CorridaGameManager::eventValues() const {
    LevelEvents values = ManagerBase::eventValues();
    values.difficulty = level;
    values.score = pts;
    values.age = 0;
    return values;
}

void CorridaGameManager::onDestroy() {
    rememberAsLastPlace();
    eventoLevelQuit();
    // Leaving in mid-lap counts as a failure in free mode. After lapFinish inGame is false, so a
    // finished lap is not reported again.
    if (inGame && !training) eventoLevelFail();
}

}  // namespace solvira
