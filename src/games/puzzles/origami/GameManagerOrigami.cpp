/*
 * Runs a round of the origami game from its first figure to its result. Chains and cut rows feed
 * one total, which wins the level when it reaches the goal, while the clock of OrigamiUi loses it
 * by running out. Both ends go through Acaboujogo, which stops the clock and the board before any
 * score is worked out. Rows and saved results are looked up by dificuldadeSave, while the score
 * and the level key use faseAtual, which counts from 1.
 */
#include "games/puzzles/origami/GameManagerOrigami.h"

#include <algorithm>

#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Table.h"
#include "engine/stage/Scenes.h"
#include "games/puzzles/origami/OrigamiSounds.h"
#include "platform/Preferences.h"
#include "training/difficulty/DificuldadeManager.h"

namespace solvira {

const OrigamiLevel& GameManagerOrigami::currentLevel() const {
    return table<DificuldadeOrigami>().levels[dificuldadeSave];
}

void GameManagerOrigami::onEnable() {
    ManagerBase::onEnable();
    listen(chain->AcertoSequencia, &GameManagerOrigami::countChain);
    // A cut row counts one figure per column towards the goal, but never as a combo.
    listen(origamiUi->rowWasCut, [this] { addToTotal(TargetsMovimentos::kColumns); });
    listen(origamiUi->timeRanOut, &GameManagerOrigami::lose);
}

void GameManagerOrigami::LoadTrainingData() {
    // The stored difficulty counts from 0 and setLevel from 1: 0 gives level 1, and 40 is clamped
    // to 35 and gives level 36.
    setLevel(std::clamp(dificuldadeManager->PegaDificuldade(), 0, kLastLevel - 1) + 1);
}

void GameManagerOrigami::onStart() {
    ManagerBase::onStart();
    board->setUp(currentLevel());
    // Starts the clock, so the board is set up first.
    origamiUi->LoadData(currentLevel(), faseAtual);
    origamiTutorial->Tutorial(faseAtual, training);
    shareThisLevel();
    eventoLevelStart();
}

void GameManagerOrigami::countChain(int length) {
    OrigamiSounds::play(OrigamiSounds::Hit);
    // Comes before addToTotal, which may end the level and work out the score at once; the winning
    // chain still earns its bonus.
    combos_.count(length);
    addToTotal(length);
}

void GameManagerOrigami::addToTotal(int figures) {
    totalOrigamis += figures;
    VerificaVitoria();
}

void GameManagerOrigami::VerificaVitoria() {
    // Figures that arrive after the end still add to the total, but cannot win again.
    if (ended || totalOrigamis < currentLevel().origamisColetar) return;
    completeFase = true;
    Acaboujogo();
    if (training) {
        GameOverTreino(true);
    } else {
        CalculaPontuacao();
        GameOverLivre(true);
    }
}

void GameManagerOrigami::lose() {
    Acaboujogo();
    if (training) {
        GameOverTreino(false);
    } else {
        GameOverFail(dificuldadeSave);
    }
    eventoLevelFail();
}

void GameManagerOrigami::Acaboujogo() {
    ManagerBase::Acaboujogo();
    // Freezes the clock at its present reading, which secondsLeft then gives to the score and the
    // analytics.
    origamiUi->finish();
    board->Pause();
}

int GameManagerOrigami::secondsLeft() const {
    // Drops the fraction, so a second that has begun counts as used: 12.9 left of 60 gives 48
    // used.
    return truncateToInt(origamiUi->tempo());
}

void GameManagerOrigami::CalculaPontuacao() {
    const int limit = currentLevel().tempoLimite;
    // Negative when added time leaves more than the limit: 65 left of 60 gives -5, which earns 3
    // stars.
    const int secondsUsed = limit - secondsLeft();
    pontos = score = origamiScore(table<DificuldadeOrigami>().scoring, faseAtual, secondsUsed, combos_);
    if (training) {
        dificuldadeManager->CalculaDificuldadeOrigami(limit, secondsLeft(), dificuldadeSave);
        recordTrainingScore(score, faseAtual);
        logInfo(QString("Dificuldade atual do treino: %1").arg(dificuldadeManager->PegaDificuldade()));
    } else {
        storeWin(secondsUsed);
    }
    gameRecord().dirty = true;
    // Also for a lost training round, which the analytics know as "game_complete" followed by "game_fail".
    eventoLevelComplete();
}

void GameManagerOrigami::storeWin(int secondsUsed) {
    estrelas = origamiStars(currentLevel().tempoLimite, secondsUsed);
    chooseWinTexts("Jogos/GameOver/TreinandoRaciocínio");

    OrigamiGameData& gameData = playerSave().origami;
    OrigamiLevelData best = gameData.levelAt(dificuldadeSave);
    // bestTime holds a score here, not a time. An equal score is no new record.
    isNewRecord = truncateToInt(best.bestTime) < score;
    if (isNewRecord) best.bestTime = static_cast<float>(score);
    // Kept apart from the score, so a replay can improve either one alone.
    best.stars = std::max(best.stars, *estrelas);
    recordeAntigo = best.bestTime;
    gameData.store(dificuldadeSave, best);

    // Unlike in most games, the highest level goes on to 37.
    if (faseAtual >= gameData.highestLevel) gameData.SetHighestLevel(faseAtual + 1);
}

void GameManagerOrigami::ProximaFase() {
    // After the last level, the same level is stored again.
    storeLevelKey(std::min(faseAtual + 1, kLastLevel));
    scenes().load(refazendoTutorial > 0 ? info().selectorScene() : info().scene);
}

void GameManagerOrigami::RefazerTreino() {
    service<Preferences>().setInt("origami_dificuldadeTreino", gameRecord().highestTraining - 1);
}

void GameManagerOrigami::ConcluirTreino() {
    const int highest = gameRecord().highestTraining;
    // With highest at 9, finishing 9 saves 10, while finishing 5 gives 6 and saves nothing. From
    // kLastLevel on, the candidate is below highest, so nothing is saved.
    const int candidate = highest < kLastLevel ? dificuldadeSave + 1 : kLastLevel - 1;
    if (highest < candidate) dificuldadeManager->SalvaDificuldade(candidate);
}

LevelEvents GameManagerOrigami::eventValues() const {
    LevelEvents values = ManagerBase::eventValues();
    values.difficulty = dificuldadeSave;
    values.score = score;
    // The time left, not the time used.
    values.time = secondsLeft();
    values.previousScreen = values.currentScreen();
    values.age = 0;
    return values;
}

}  // namespace solvira
