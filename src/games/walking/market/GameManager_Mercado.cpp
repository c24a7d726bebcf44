/*
 * Runs a level in the store from its start to its result. onStart sets the clocks going and ties
 * the game clock to the guide's silence; ShowInfo ends play, scores the tally, records a win and
 * stores the level for next time; ProximaFase and ReiniciarMercado leave the scene. faseAtual
 * stays the level that was played, while _dificuldade moves to the one that follows, so the two
 * must not be swapped once the round is over.
 */
#include "games/walking/market/GameManager_Mercado.h"

#include <QLocale>
#include <algorithm>

#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/stage/Scenes.h"
#include "games/walking/market/rules/MercadoLevelDesign.h"
#include "games/walking/market/shopping/IconeLista.h"
#include "platform/Preferences.h"
#include "training/difficulty/DificuldadeManager.h"

namespace solvira {
namespace {

/// Training never goes back to the tutorial.
constexpr int kLowestTrainingLevel = 2;
constexpr int kMostStars = 3;

// Uses the device's decimal sign but no thousands separator: 1234.5 reads "1234,5" where the comma
// is the decimal sign.
QString oneDecimal(double value) {
    QLocale device = QLocale::system();
    device.setNumberOptions(QLocale::OmitGroupSeparator);
    return device.toString(value, 'f', 1);
}

}  // namespace

void GameManager_Mercado::onEnable() {
    ManagerBase::onEnable();
    listen(IconeLista::Lista, &GameManager_Mercado::GuardaInfo);
}

void GameManager_Mercado::onStart() {
    ManagerBase::onStart();
    recordeAntigo = playerSave().mercado.levelAt(dificuldadeSave).bestTime;
    flowchart->setVariable("dificuldade", *faseAtual);
    relogio->comecarTempo();
    connect(flowchart.get(), &Flowchart::speakingChanged, this, &GameManager_Mercado::countWhileSilent);
    connect(this, &GameManager_Mercado::endedChanged, this, &GameManager_Mercado::stopCounting);
    // The signal tells of changes only, so a guide who is already speaking has to be taken into
    // account here.
    countWhileSilent();
    _tempoGameplay.start();
    eventoLevelStart();
    shareThisLevel();

    // With nothing to buy, the level ends without passing through ShowInfo, so no score, record or
    // level is stored by it.
    if (listaScript->qntdProdutos() == 0) {
        logError("A lista de compras está vazia.");
        Acaboujogo();
        SelecionarFase();
    }
}

void GameManager_Mercado::countWhileSilent() {
    if (!ended) *TempoRelogio::canCount = !flowchart->speaking;
}

// The list may still be open at the end, so its stopwatch is stopped here as well.
void GameManager_Mercado::stopCounting() {
    if (!ended) return;
    _tempoGameplay.stop();
    _tempoNaLista.stop();
}

void GameManager_Mercado::onDisable() {
    ManagerBase::onDisable();
    // The base has ended any replay, but one that is restarted goes on.
    visit->storeReplay();
}

void GameManager_Mercado::onDestroy() {
    eventoLevelQuit();
}

// Calls alternate between opening and closing the list, starting with an opening. Only an opening
// adds to the count and resets the stopwatch: after looks of 4 and 6 seconds, it reads 6 and not
// 10. An opening after the end is counted but not timed.
void GameManager_Mercado::GuardaInfo(int acesso) {
    if (!_ativouLista) {
        _acessouLista += acesso;
        _tempoNaLista.reset();
        if (!ended) _tempoNaLista.start();
    } else {
        _tempoNaLista.stop();
    }
    _ativouLista = !_ativouLista;
}

// Reads the list and the clock as they stand, so ShowInfo stops the clock before it asks.
VisitTally GameManager_Mercado::tally() const {
    return {.level = faseAtual,
            .groupedProductsAmount = service<Preferences>().getInt(marketKey::kGroups),
            .productsAmount = listaScript->qntdProdutos(),
            .wrongProductsAmount = listaScript->erros,
            .missedProductsAmount = static_cast<int>(listaScript->faltaComprar().size()),
            .listViewCount = _acessouLista,
            .elapsedTime = static_cast<float>(relogio->secondsInFloat())};
}

void GameManager_Mercado::ShowInfo() {
    if (ended) return;
    Acaboujogo();
    relogio->pararTempo();
    flowchart->stopAllBlocks();

    const VisitTally played = tally();
    const MarketScore score = marketScore(table<MercadoLevelDesign>().score, played);
    pontos = _score = score.score;
    if (training) judgeRound(score);

    // Only missing products fail a level; wrong ones in the cart do not.
    passouDeFase = played.missedProductsAmount == 0;
    if (passouDeFase) recordWin(played);
    training ? GameOverTreino(passouDeFase) : endFreePlay();
    // Must come after endFreePlay, which may have raised _dificuldade, so that the next level is
    // the one stored.
    storeLevel();
}

void GameManager_Mercado::judgeRound(const MarketScore& score) {
    const MercadoLevel& row = table<MercadoLevelDesign>().row(faseAtual);
    DificuldadeManager::sendDifficultyValues(row.GetTimePerCatMultiplier(), row.tempoAMais, row.nivelMercado);
    dificuldadeManager->CalculaDificuldadeRound(score.totalPontosAcertos, score.totalPontosErros, _dificuldade);
}

// `valor` is a step and not a level: from level 2, a step of -1 stays at 2. The event goes first
// because eventValues reads _dificuldade, which the step changes.
void GameManager_Mercado::MudaDificuldade(int valor) {
    eventoLevelComplete();
    _dificuldade = std::clamp(_dificuldade + valor, kLowestTrainingLevel, kLastLevel);
    logInfo(QString("Chamou dificuldade %1").arg(_dificuldade));
    storeLevel();
}

void GameManager_Mercado::recordWin(const VisitTally& played) {
    estrelas = marketStars(played);
    // More stars give a lower phrase number: 3 stars choose Frase1, 1 star chooses Frase3.
    chooseWinTexts(QString("Jogos/Mercado/Frase%1").arg(kMostStars + 1 - estrelas));
    VerificaRecorde(true, _score);

    const QStringList report{QString::number(_acessouLista), oneDecimal(_tempoNaLista.seconds()), oneDecimal(_score),
                             QString::number(estrelas)};
    // The higher star count is written, so a win with 2 stars does not replace a stored 3.
    MercadoGameData& record = playerSave().mercado;
    // The market keeps its best score in the record's time field.
    record.SetData(dificuldadeSave, static_cast<float>(recordeAntigo),
                   std::max(record.starsAt(dificuldadeSave), *estrelas), report.join('|'));
    // Unlike the other games, it pays in training too.
    playerSave().carteira.AddSaldo(moedasGameOver);
}

void GameManager_Mercado::endFreePlay() {
    // The result is reported before the level is raised. A lost level leaves _dificuldade alone,
    // so it is played again.
    passouDeFase ? eventoLevelComplete() : eventoLevelFail();
    GameOverLivre(passouDeFase);
    if (passouDeFase) ++_dificuldade;
}

// The highest levels can only rise here, while the training level to play next may also fall. A
// replay in training stores nothing, since it played level 1 in place of the player's own.
void GameManager_Mercado::storeLevel() {
    GameRecord& record = gameRecord();
    if (!training) {
        storeLevelKey(_dificuldade);
        if (_dificuldade > record.highestLevel) record.SetHighestLevel(_dificuldade);
    } else if (!visit->replay) {
        service<Preferences>().setInt(marketKey::kTrainingLevel, _dificuldade);
        dificuldadeManager->dificuldadesJogo().dificuldade = _dificuldade;
        if (_dificuldade > record.highestTraining) record.SetHighestTraining(_dificuldade);
    }
}

// Asks faseAtual, because _dificuldade may already be past the end of the tier.
void GameManager_Mercado::ProximaFase() {
    if (endsTier(faseAtual) && faseAtual < kLastLevel) {
        CompleteNivel(faseAtual);
    } else {
        changeScene(visit->replay ? info().descriptionScene() : kPlanningScene);
    }
}

void GameManager_Mercado::ReiniciarMercado() {
    // storeLevel has already stored the next level, so a restart puts back the one just played:
    // after a win at level 5, the key goes from 6 back to 5.
    if (passouDeFase && !training) storeLevelKey(faseAtual);
    // Comes before the scene is left, because storeReplay then ends any replay that was not told
    // to stay.
    visit->stayInMarket();
    scenes().load(kPlanningScene);
    // A restart does not count as a result here: an unfinished level also reports "game_quit".
    eventValues().sendStart("game_restart");
}

LevelEvents GameManager_Mercado::eventValues() const {
    LevelEvents values{.gameName = gameID,
                       .difficulty = _dificuldade,
                       .training = training,
                       .score = _score,
                       .time = _tempoGameplay.seconds()};
    values.previousScreen = values.currentScreen();
    return values;
}

void GameManager_Mercado::eventoAnalyticsCompra(const QString& action, int cost) const {
    ManagerBase::eventoAnalyticsCompra(action, cost);
}

}  // namespace solvira
