/*
 * Runs a level of the magnet game, in which the player repeats a sequence of notes. `stage` steers
 * it: `Sequencia` plays the notes under `Playback` and then opens `Answering`, where `ClicouIma`
 * passes each press to `round_` for judgement. A finished sequence or a wrong note leads back to
 * playback, to an offer of another chance, or to `Acaboujogo`, which closes the level for training
 * or free play.
 */
#include "games/puzzles/sequence/ImasManager.h"

#include "core/save/GeneralGameManager.h"
#include "core/save/StoredText.h"
#include "engine/Random.h"
#include "engine/Table.h"
#include "platform/Audio.h"
#include "training/difficulty/DificuldadeManager.h"

namespace solvira {

namespace {

constexpr double kTrainingStartDelay = 0.8;
constexpr double kPauseBeforePlayback = 0.4;

}  // namespace

const ImasLevel& ImasManager::imasLevelDesign() const {
    return table<ImasLevelsSO>().level[dificuldadeSave];
}

void ImasManager::onStart() {
    ManagerBase::onStart();
    // Read at the start, so it stays the best score from before this play.
    recordeAntigo = playerSave().imas.levelAt(dificuldadeSave).bestScore;
    flowchart->setVariable("dificuldade", dificuldadeSave);
    round_.emplace(imasLevelDesign(), service<Random>());
    totalSequencias = imasLevelDesign().sequenceRounds;
    remainingChances = chances = table<ImasLevelsSO>().chances;
    moedasHandlerRepeteco->useLimit = replayLimit(faseAtual);
    InstanciarImas();

    shareThisLevel();
    relogio->comecarTempo();
    eventoLevelStart();
    repeats_.load();
    // The order of the tests matters: `takeReminder` is asked only when `restartOnNewLevel`
    // answers false and this is not training.
    if (!repeats_.restartOnNewLevel(faseAtual) && !training && repeats_.takeReminder()) flowchart->send("MostraDica");
    if (training) invokeAfter(kTrainingStartDelay, [this] { BotaoIniciar01(); });
}

void ImasManager::InstanciarImas() {
    QStringList instruments = table<ImasLevelsSO>().instruments;
    service<Random>().shuffle(instruments);
    QStringList board;
    QList<int> places;
    for (int id = 0; id < imasLevelDesign().magnetCount; ++id) {
        // Instruments repeat once they run out: with 5 of them, ids 5 and 6 share those of ids 0
        // and 1.
        board << instruments[id % instruments.size()];
        places << id;
    }
    // A sequence opens with the magnets in the order of their ids, so their places must not be.
    service<Random>().shuffle(places);
    spawnPoints = places;
    magnets = board;
}

void ImasManager::BotaoIniciar01() {
    if (*stage == Waiting && !naoIniciarPTutorial) startRoutine(Sequencia());
}

void ImasManager::DestacarIma(int numero) {
    lit = numero;
    service<Audio>().stopEffects();
    service<Audio>().playEffect("sequence/sound/" + magnets->at(numero));
    // Without this stop, a quick second press would have its light put out early by the first
    // one's timer.
    unlighting_.stop();
    unlighting_ = invokeAfter(imasLevelDesign().highlightTime, [this] { lit = -1; });
}

Routine ImasManager::Sequencia() {
    // Set before the first wait, so that presses are ignored until the notes have played.
    stage = Playback;
    offersReplay = false;
    auto view = inView(table<ImasLevelsSO>().secondsToNotice);
    co_await view;
    co_await seconds(kPauseBeforePlayback);
    // Answer time stands still during the notes; the first press in `ClicouIma` lets it run again.
    podeContarTempo(false);
    lit = -1;
    // A local copy, since the loop is suspended between notes.
    const std::vector<int> notes = round_->listSequencia();
    for (const int note : notes) {
        co_await seconds(table<ImasLevelsSO>().soundDelay);
        // The tick or cross of the last answer stays in view until the first note sounds.
        mark = NoMark;
        DestacarIma(note);
        co_await seconds(imasLevelDesign().highlightTime);
    }
    stage = Answering;
    offersReplay = true;
}

void ImasManager::ClicouIma(int numero) {
    if (*stage != Answering || ended) return;
    podeContarTempo(true);
    // A replay can be asked for only before the first press of an answer.
    offersReplay = false;
    DestacarIma(numero);

    const ImasRound::Outcome outcome = round_->press(numero);
    if (outcome == ImasRound::Outcome::Right) return;
    if (outcome == ImasRound::Outcome::Wrong) return takeWrongNote();
    // Only a completed sequence gets this far; it was either one of several or the level's last.
    mark = CheckAcerto;
    sequenciaAtual = round_->sequenciaAtual;
    venceu = outcome == ImasRound::Outcome::LevelDone;
    if (venceu) return Acaboujogo();
    startRoutine(Sequencia());
}

// With 3 chances, the first two wrong notes replay the sequence and leave 2, then 1. The third
// ends the level in training or when no purchase is left, and otherwise opens the offer. A single
// wrong note already limits the result to two stars.
void ImasManager::takeWrongNote() {
    mark = CheckErro;
    service<Audio>().playEffect("core/sound/wrong");
    capStars(2);
    if (remainingChances > 1) {
        remainingChances -= 1;
        startRoutine(Sequencia());
    } else if (training || moedasHandlerChance->usesLeft == 0) {
        Acaboujogo();
    } else {
        stage = Offer;
        moedasHandlerChance->open();
        // The analytics count the offer, bought or not.
        eventoAnalyticsCompra("extra", moedasHandlerChance->custo);
    }
}

// `remainingChances` is still 1 here, so the next wrong note counts as the last again.
void ImasManager::MaisUmaChance() {
    ++maisUmaChanceQtd;
    startRoutine(Sequencia());
}

// The chance kept during the offer is given up before the score is worked out.
void ImasManager::ClicouCancelarChanceAMais() {
    remainingChances -= 1;
    Acaboujogo();
}

// Hearing the notes again limits the result to one star.
void ImasManager::Repeteco() {
    if (!offersReplay) return;
    capStars(1);
    ++repetecoQtd;
    startRoutine(Sequencia());
    eventoAnalyticsCompra("repeteco", moedasHandlerRepeteco->custo);
}

// `venceu` must be set before this call, as it picks the ending; a repeated call does nothing.
void ImasManager::Acaboujogo() {
    if (ended) return;
    ManagerBase::Acaboujogo();
    podeContarTempo(false);
    training ? GameOverTreino(venceu) : GameOverLivre(venceu);
    repeats_.count(faseAtual);
    relogio->pararTempo();
}

void ImasManager::CalculaPontuacao() {
    pontos = pts = round_->score(table<ImasLevelsSO>(), _dificuldade, remainingChances, elapsedTime.seconds());
    recordTrainingScore(pts, dificuldadeSave);
}

void ImasManager::GameOverLivre(bool won) {
    static constexpr const char* kSentences[] = {"Jogos/Imas/Frase3", "Jogos/Imas/Frase4", "Jogos/Imas/Frase1"};
    CalculaPontuacao();
    VerificaRecorde(won, pts);
    won ? eventoLevelComplete() : eventoLevelFail();
    if (won) {
        // A win needs 1 to 3 stars here: one star picks "Frase3", three pick "Frase1".
        chooseWinTexts(kSentences[estrelas - 1]);
        openNextLevel();
    }
    // The order is part of the stored text: replays, extra chances, seconds, stars.
    const QStringList report{QString::number(repetecoQtd), QString::number(maisUmaChanceQtd),
                             storedReal(static_cast<float>(elapsedTime.seconds())), QString::number(estrelas)};
    storeResult(playerSave().imas, won, elapsedTime.seconds(), report.join('|'));
    ManagerBase::GameOverLivre(won);
}

void ImasManager::GameOverTreino(bool won) {
    DificuldadeManager::MandaValoresDificuldade(tierOfLevel(faseAtual), imasLevelDesign().tempoAMais);
    dificuldadeManager->CalculaDificuldade(round_->totalRightNotes, round_->totalWrongNotes, _dificuldade);
    // A win saves one level above `_dificuldade`; a loss saves the lower of the two, so 8 against
    // a `faseAtual` of 6 saves 6.
    dificuldadeManager->SalvaDificuldade(venceu ? _dificuldade + 1 : std::min(_dificuldade, *faseAtual));
    ManagerBase::GameOverTreino(won);
    VerificaRecorde(venceu, pts);
    // Training reports a completed level after a loss too.
    eventoLevelComplete();
}

// A restart counts as a play of this level, just as an ending does.
void ImasManager::Reiniciou() {
    repeats_.count(faseAtual);
    eventoLevelRestart();
}

LevelEvents ImasManager::eventValues() const {
    LevelEvents values = ManagerBase::eventValues();
    values.time = storedReal(static_cast<float>(elapsedTime.seconds()));
    values.score = pts;
    return values;
}

}  // namespace solvira
