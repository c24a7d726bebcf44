/*
 * Runs a round of card counting: the player studies a target, watches a stream of cards and says
 * how many matched it. `onStart` settles the number of matches and makes all the cards, `onUpdate`
 * deals them one by one, and `ContadorResposta` ends the round or offers a second try. `stage`
 * moves only forward, from Target through Stream to Question, and input that comes in the wrong
 * stage is ignored. `Acaboujogo` then scores and saves by the rules of training or of free play.
 */
#include "games/puzzles/cards/ContadorManager.h"

#include <cmath>

#include "core/save/GeneralGameManager.h"
#include "core/save/StoredText.h"
#include "engine/Random.h"
#include "engine/Table.h"
#include "games/puzzles/cards/ContadorRules.h"
#include "platform/Audio.h"
#include "training/difficulty/DificuldadeManager.h"

namespace solvira {

namespace {

/// The first level whose cards have two symbols.
constexpr int kOrderLessonLevel = 12;

}  // namespace

const ContadorLevel& ContadorManager::contadorDif() const {
    // Counts from 0, so `dificuldadeSave` must stay below `kLastLevel`.
    return table<ContadorDificuldade>().dificuldadeContador[dificuldadeSave];
}

void ContadorManager::onStart() {
    ManagerBase::onStart();
    const ContadorLevel& row = contadorDif();
    Random& random = service<Random>();
    recordeAntigo = playerSave().contador.levelAt(dificuldadeSave).bestScore;
    // The upper end is exclusive: 10 cards give 1 to 10 matches. The right answer is thus never 0,
    // which the answer buttons use for no choice.
    numeroCartasCertas = matchesLeft_ = random.range(1, row.cardsToGenerate + 1);
    othersLeft_ = row.cardsToGenerate - matchesLeft_;
    listadeNaipesCerto = drawNaipes(row.NumeroNaipesCartas, random);
    allBlack = row.allBlack;

    QVariantList stream;
    // All the cards exist from the start and wait at the right end of their lanes until `deal`
    // launches them.
    while (stream.size() < row.cardsToGenerate)
        stream << QVariant::fromValue(cards_.emplace_back(addComponent<ContadorCarta>()));
    cartas = stream;

    shareThisLevel();
    relogio->comecarTempo();
    eventoLevelStart();
    repeats_.load();
    entrouTutorial = faseAtual == 1;
    flowchart->setVariable("dificuldade", entrouTutorial ? 1 : 0);
    if (faseAtual == kOrderLessonLevel) flowchart->send("leveldoze");
    elapsedTime.start();
    // Already runs while the target is studied; once a `cardGenerationTime` has passed, the first
    // card comes with the stream's first update.
    tempoInstancia.start();
    startRoutine(studyTarget());
}

double ContadorManager::secondsToStudyTarget() const {
    const ContadorDificuldade& table = solvira::table<ContadorDificuldade>();
    // With 2 seconds for the target and 0.5 for each further symbol, three symbols take 3 seconds.
    return table.secondsToStudyTarget + table.secondsPerSymbol * (contadorDif().NumeroNaipesCartas - 1);
}

Routine ContadorManager::studyTarget() {
    auto view = inView(secondsToStudyTarget());
    co_await view;
    targetLearnt = true;
}

void ContadorManager::ContadorStart() {
    // A press before the target has been in view long enough is dropped, not remembered.
    if (*stage == Target && targetLearnt) stage = Stream;
}

void ContadorManager::PulaTutorial() {
    flowchart->stopAllBlocks();
    entrouTutorial = false;
}

void ContadorManager::onUpdate(double) {
    if (ended || *stage != Stream) return;
    if (tempoInstancia.seconds() >= contadorDif().cardGenerationTime) {
        // A late frame still deals a single card; missed ticks are not made up for.
        tempoInstancia.reset();
        deal();
    }
    // Cards not yet dealt stand right of the left edge and count as on their way, so the question
    // cannot come before the last deal. All are checked because a fast card can overtake an
    // earlier one.
    if (std::ranges::none_of(cards_, &ContadorCarta::cartaOk)) {
        stage = Question;
        EnterTime.start();
        if (entrouTutorial) flowchart->send("Validacao");
    }
}

double ContadorManager::sinceTick() const {
    const double seconds = tempoInstancia.seconds();
    // Nothing resets the clock once the question is up, so whole ticks are taken off: 7.3 seconds
    // at a tick of 2 give 1.3.
    return *stage == Question ? std::fmod(seconds, contadorDif().cardGenerationTime) : seconds;
}

void ContadorManager::deal() {
    const int left = matchesLeft_ + othersLeft_;
    // Ticks go on after the last deal until the cards have left the screen.
    if (left == 0) return;
    const ContadorLevel& row = contadorDif();
    Random& random = service<Random>();
    // An even chance while both kinds remain; when one runs out the other is forced, so exactly
    // `numeroCartasCertas` matches are dealt.
    const bool matches = matchesLeft_ > 0 && (othersLeft_ == 0 || random.chance(0.5));
    --(matches ? matchesLeft_ : othersLeft_);

    // `left` was taken before the count went down: of 10 cards, 10 left gives index 0 and 1 left
    // gives index 9.
    ContadorCarta& card = *cards_[row.cardsToGenerate - left];
    card.naipes = matches ? *listadeNaipesCerto : drawNaipesOtherThan(listadeNaipesCerto, random);
    card.pos = random.range(0, ContadorCarta::kLanes);
    card.cardTiltVariation = random.real(0, row.CardTiltVariation);
    card.launch(random.real(row.cardsMinSpeed, row.cardsMaxSpeed));
    service<Audio>().playEffect("cards/sound/deal");
}

void ContadorManager::ContadorResposta(int resposta) {
    if (ended || *stage != Question || tryAgainMoedas->shown) return;
    lastAnswer_ = resposta;
    venceu = resposta == numeroCartasCertas;
    if (venceu) reactionTime = EnterTime.seconds();
    service<Audio>().playEffect(venceu ? "core/sound/right" : "core/sound/wrong");
    // A `spentAnswer` of 0 means that the second try is unused, which relies on 0 never being
    // given as an answer.
    if (!venceu && !training && spentAnswer == 0 && tryAgainMoedas->canBuy()) {
        tryAgainMoedas->open();
    } else {
        Acaboujogo();
    }
}

void ContadorManager::TryAgain() {
    // This uses up the second try: it bars another offer, limits a later win to two stars and
    // clears the chosen button.
    spentAnswer = lastAnswer_;
    eventoAnalyticsCompra("chance", tryAgainMoedas->custo);
}

void ContadorManager::Acaboujogo() {
    if (ended) return;
    ManagerBase::Acaboujogo();
    // Stopped before the calls below, which save and report this time.
    elapsedTime.stop();
    training ? GameOverTreino(venceu) : GameOverLivre(venceu);
    // Counted after the game over, so that training reads the repeats as they stood before this
    // round.
    repeats_.count(faseAtual);
    relogio->pararTempo();
}

void ContadorManager::CalculaPontuacao() {
    pontos = pts = contadorScore(table<ContadorDificuldade>(), contadorDif(), _dificuldade, venceu, reactionTime);
    recordTrainingScore(pts, dificuldadeSave);
}

void ContadorManager::GameOverLivre(bool won) {
    CalculaPontuacao();
    // Set before the texts and the report, which both read the stars.
    if (won && spentAnswer != 0) estrelas = 2;
    VerificaRecorde(won, pts);
    // Free play, won or lost, also raises the level that training will start from.
    int& trainingLevel = dificuldadeManager->dificuldadesJogo().dificuldade;
    // `trainingLevel` is a reference, so this writes straight into the manager's record. A
    // replayed tutorial leaves it as it is.
    if (refazendoTutorial == 0) trainingLevel = std::min(trainingLevel + 1, kLastLevel);

    if (won) {
        eventoLevelComplete();
        chooseWinTexts(estrelas == 3 ? "Jogos/Contador/Frase1" : "Jogos/Contador/Frase2");
        openNextLevel();
    } else {
        eventoLevelFail();
    }
    const QString report =
        QString("0|0|%1|%2").arg(storedReal(static_cast<float>(elapsedTime.seconds()))).arg(*estrelas);
    storeResult(playerSave().contador, won, elapsedTime.seconds(), report);
    ManagerBase::GameOverLivre(won);
}

void ContadorManager::GameOverTreino(bool won) {
    DificuldadeManager::MandaValoresDificuldade(tierOfLevel(faseAtual));
    dificuldadeManager->CalculaDificuldadeContador({venceu, table<ContadorDificuldade>().maxTime4Bonus, sinceTick(),
                                                    numeroCartasCertas, 0, repeats_.vezesNaFase(), _dificuldade});
    // A win saves one step above `_dificuldade`, a loss `_dificuldade` itself.
    dificuldadeManager->SalvaDificuldade(_dificuldade + (venceu ? 1 : 0));
    ManagerBase::GameOverTreino(won);
    VerificaRecorde(venceu, pts);
    eventoLevelComplete();
}

void ContadorManager::Reiniciou() {
    // A restart does not pass through `Acaboujogo`, so the abandoned round is counted here.
    repeats_.count(faseAtual);
    eventoLevelRestart();
}

LevelEvents ContadorManager::eventValues() const {
    LevelEvents values = ManagerBase::eventValues();
    values.score = pts;
    // The clock runs until `Acaboujogo`, so an event sent during the round carries the time so
    // far.
    values.time = storedReal(static_cast<float>(elapsedTime.seconds()));
    return values;
}

}  // namespace solvira
