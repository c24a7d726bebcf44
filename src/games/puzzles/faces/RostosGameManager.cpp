/*
 * Runs a faces round from loading the level to storing its result. The state goes from IDLE
 * through UNMASKING, on masked levels only, to ANSWERING and DONE; a bought retry leads back from
 * DONE to ANSWERING. The other components drive these steps, and result_ gathers the share, time
 * and match that the score and stars are worked out from. Free play then stores records and stars,
 * while training hands the result to the difficulty manager.
 */
#include "games/puzzles/faces/RostosGameManager.h"

#include <algorithm>

#include "core/save/GeneralGameManager.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Table.h"
#include "engine/text/Phrases.h"
#include "platform/Audio.h"
#include "platform/Preferences.h"
#include "training/difficulty/DificuldadeManager.h"

namespace solvira {
namespace {

constexpr auto kErrorsKey = "rostos_errosnafase";
constexpr auto kLessonKey = "rostos_tutorial";

// The order matters: chooseLessons compares these values and stores the highest one reached, so
// renumbering them would change what saved progress means.
enum Lesson { kNoLesson, kBasics, kMask, kMixed };

RostosGameData& gameData() {
    return playerSave().rostos;
}

}  // namespace

const RostosLevel& RostosGameManager::currentLevel() const {
    return table<RostosLevelsSO>().levels[dificuldadeSave];
}

void RostosGameManager::LoadLivreData() {
    // Without a key the first row is played as "level 0", which is how the analytics know it.
    setLevel(std::clamp(service<Preferences>().getInt(info().levelKey()), 0, kLastLevel));
}

void RostosGameManager::onStart() {
    ManagerBase::onStart();
    repeats_.load();
    errosNaFase = service<Preferences>().getInt(kErrorsKey);
    // Errors are counted per level, so the stored count starts again from 0 when the level is new.
    if (repeats_.restartOnNewLevel(_dificuldade)) storeErrors(0);
    recordeAntigo = gameData().levelAt(dificuldadeSave).bestScore;

    chooseLessons();
    shareThisLevel();
    // Listeners read currentLevel at once, as the face mask does to build its grid, so the level
    // must be loaded before this.
    RostosGameEvents::GameDataLoad();
    eventoLevelStart();
}

void RostosGameManager::chooseLessons() {
    // Training skips levels, so a lesson belongs to the first level played that needs it.
    const RostosLevel& row = currentLevel();
    const Lesson needed = row.emocoesPossiveis != EmotionGeneration::BASIC ? kMixed : row.hasMask ? kMask : kBasics;
    const int seen = service<Preferences>().getInt(kLessonKey, kNoLesson);
    // For example, with kBasics seen and a masked level of basic emotions, only explainsMask is
    // set, and kMask is stored. A refazendoTutorial of 1 brings the basics back as well.
    explainsBasics = seen < kBasics || refazendoTutorial == 1;
    explainsMask = seen < kMask && needed >= kMask;
    explainsMixed = seen < kMixed && needed >= kMixed;
    // The maximum keeps an easier level from lowering what has been seen.
    service<Preferences>().setInt(kLessonKey, std::max<int>(seen, needed));
}

RostosGameManager::RostosGameManager() : ManagerBase(Jogo::Rostos) {
    // The clock follows the state, so no caller has to start or stop it. Leaving ANSWERING stops
    // it and copies its seconds into the result.
    connect(this, &RostosGameManager::gameStateChanged, this, [this] {
        *gameState == ANSWERING ? answering_.start() : answering_.stop();
        result_.answerTime = answering_.seconds();
    });
}

void RostosGameManager::onDestroy() {
    eventoLevelQuit();
    rememberAsPreviousScreen();
}

IEmotion RostosGameManager::GenerateEmotion() const {
    return service<Random>().pick(emotionsOf(table<RostosGameSO>(), currentLevel().emocoesPossiveis));
}

void RostosGameManager::StartGame(const IEmotion& shown) {
    emotion_ = shown;
    // Without a mask, StartAnswering is never needed and unmaskPercentage stays at its default of
    // 1, the whole face seen.
    gameState = currentLevel().hasMask ? UNMASKING : ANSWERING;
}

void RostosGameManager::StartAnswering(double unmaskPercentage) {
    // A commit outside UNMASKING is ignored, so the share first reported stands.
    if (*gameState != UNMASKING) return;
    result_.unmaskPercentage = unmaskPercentage;
    gameState = ANSWERING;
}

void RostosGameManager::Answer(const IEmotion& answered) {
    if (*gameState != ANSWERING) return;
    // Leaving ANSWERING first stops the clock and makes a second answer return at the check above.
    gameState = DONE;
    const AnswerMatch match = matchOf(emotion_, answered);
    const bool wrong = match == AnswerMatch::Wrong;
    service<Audio>().playEffect(wrong ? "core/sound/wrong" : "core/sound/right");
    // While the offer is open the state is DONE but the round has not ended: TryAgain resumes
    // answering, and Lose ends it as wrong. Training, a used retry or a retry that cannot be
    // bought ends the round directly.
    if (wrong && !training && !hasRetried && tryAgainMoedas->canBuy()) {
        tryAgainMoedas->open();
    } else {
        endRound(match);
    }
}

void RostosGameManager::TryAgain() {
    hasRetried = true;
    gameState = ANSWERING;
    eventoAnalyticsCompra("tentar_novamente", tryAgainMoedas->custo);
}

void RostosGameManager::EventoAnalyticsCompraReveal() const {
    eventoAnalyticsCompra("revelar_mais", revealMoedas->custo);
}

void RostosGameManager::endRound(AnswerMatch match) {
    if (ended) return;
    result_.match = match;
    // A half right answer also wins.
    venceu = match != AnswerMatch::Wrong;
    solution = phrase(match == AnswerMatch::Half ? "Jogos/Rostos/Quase" : "Jogos/Rostos/Era")
                   .arg(phrase(emotionPhrase(emotion_)));
    Acaboujogo();
}

void RostosGameManager::Acaboujogo() {
    ManagerBase::Acaboujogo();
    // Counted before the branches because GameOverTreino passes on the repeats and errors, which
    // must include this round.
    countRound(!venceu);
    if (training) {
        GameOverTreino(venceu);
    } else {
        GameOverLivre(venceu);
    }
}

void RostosGameManager::countRound(bool lost) {
    // The count stands first so that it also runs for a won round; an error is added only when it
    // returns true and the round was lost.
    if (repeats_.count(_dificuldade) && lost) storeErrors(errosNaFase + 1);
}

void RostosGameManager::storeErrors(int errors) {
    errosNaFase = errors;
    service<Preferences>().setInt(kErrorsKey, errors);
}

void RostosGameManager::CalculaPontuacao() {
    // In training the level has moved by now, and the score counts the new one.
    const int score = rostosScore(table<RostosLevelsSO>(), currentLevel(), _dificuldade, result_);
    pontos = score;
    recordTrainingScore(score, _dificuldade - 1);
}

void RostosGameManager::GameOverLivre(bool won) {
    // Score and stars come first, since the phrases and storeWin read them.
    CalculaPontuacao();
    estrelas = rostosStars(currentLevel(), result_);
    if (won) {
        eventoLevelComplete();
        tituloFrase = phrase(QString("Jogos/TituloFrase%1").arg(*estrelas));
        frase = phrase(QString("Jogos/Rostos/GameOver/Frase%1").arg(*estrelas));
        storeWin();
        AddMoedas(true);
    } else {
        eventoLevelFail();
    }
    ManagerBase::GameOverLivre(won);
}

void RostosGameManager::storeWin() {
    const int score = truncateToInt(pontos);
    VerificaRecorde(true, score);

    RostosLevelData best = gameData().levelAt(dificuldadeSave);
    // Time, score and share are replaced together, so they describe one round. Stars are kept
    // apart: a record with 2 stars does not lower a stored 3.
    if (isNewRecord) {
        best.bestTime = static_cast<float>(result_.answerTime);
        best.bestScore = score;
        best.bestUnmaskPercent = static_cast<float>(result_.unmaskPercentage);
    }
    best.stars = std::max(best.stars, *estrelas);
    gameData().store(dificuldadeSave, best);

    // Unlike in most games, the highest level goes on to 37.
    if (_dificuldade >= gameData().highestLevel) gameData().SetHighestLevel(_dificuldade + 1);
    storeLevelKey(_dificuldade + 1);
}

void RostosGameManager::GameOverTreino(bool won) {
    // The level's values, repeats and errors must be handed over before the calculation that
    // follows them.
    DificuldadeManager::MandaValoresDificuldade(currentLevel().nivel);
    dificuldadeManager->vezesNaFase = repeats_.vezesNaFase();
    dificuldadeManager->CalculaDificuldadeRostos(venceu, result_.answerTime, errosNaFase);
    dificuldadeManager->SalvaDificuldade(_dificuldade);
    ManagerBase::GameOverTreino(won);
}

LevelEvents RostosGameManager::eventValues() const {
    LevelEvents values = ManagerBase::eventValues();
    values.difficulty = _dificuldade;
    values.score = pontos;
    // The result's answerTime changes only with the state, so the clock is read directly to
    // include an answer still under way.
    values.time = answering_.seconds();
    return values;
}

}  // namespace solvira
