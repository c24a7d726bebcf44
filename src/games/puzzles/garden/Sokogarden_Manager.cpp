/*
 * Runs one attempt at a garden level, from reading the level out of the scene's name to storing
 * the result. GridMove and BoxPush report pushes, moves and planted pots as events, and the counts
 * kept here decide when the attempt is won or lost. Either way it goes through Acaboujogo, which
 * scores and stores the result before it hands over to free play or training. The panels for hint,
 * undo and restart all pass through confirm, so their actions never start in the middle of a step.
 * Stars lowered by a hint and the restart counters live in the preferences, because they must
 * outlast the scene.
 */
#include "games/puzzles/garden/Sokogarden_Manager.h"

#include <algorithm>

#include "core/menu/FirstRun.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Table.h"
#include "engine/stage/Scenes.h"
#include "engine/text/Phrases.h"
#include "games/puzzles/garden/RecordesSokoPassos.h"
#include "platform/Preferences.h"
#include "training/difficulty/DificuldadeManager.h"

namespace solvira {
namespace {

/// The most stars that a win may get, and the level whose hint lowered them.
constexpr auto kStarsKey = "estrelas";
constexpr auto kHintedLevelKey = "estrelasFase";
/// Restarts since a level last ended, and restarts since the last reminder.
constexpr auto kRestartsKey = "nReiniciouFase";
constexpr auto kReminderKey = "lembreteSoko";
constexpr auto kOnboardingStageKey = "OnBoardingJardim";

constexpr int kAllStars = 3;
constexpr int kRestartsBeforeReminder = 3;
constexpr int kOnboardingLevels = 2;
constexpr int kOnboardingStepAfterGarden = 3;

const RecordesSokoPassos& pontuacaoEstrelas() {
    return table<RecordesSokoPassos>();
}

JardimGameData& gameData() {
    return playerSave().jardim;
}

Preferences& preferences() {
    return service<Preferences>();
}

GardenProgress progressFrom(int index) {
    const RecordesSokoPassos& levels = pontuacaoEstrelas();
    GardenProgress progress;
    // Reads the stored results as they are now, so a result must be stored before this is called
    // for the next level to take it into account.
    for (int i = 0; i < kLastLevel; ++i)
        progress.fases.push_back({levels.passosMin(i), gameData().levelAt(i).bestMoves});
    progress.highestLevel = gameData().highestLevel;
    progress.niveisNormais = levels.PegaNiveisNormais(index);
    progress.inicioNiveisAleatorios = levels.inicioNiveisAleatorios;
    return progress;
}

}  // namespace

void Sokogarden_Manager::onAwake() {
    ManagerBase::onAwake();
    // The digits after the scene's base name are the level. A name without a number reads as 0 and
    // becomes level 1.
    _dificuldadeFaseSokogarden = std::clamp(scenes().activeName().mid(info().scene.size()).toInt(), 1, kLastLevel);
    setLevel(_dificuldadeFaseSokogarden);

    const RecordesSokoPassos& levels = pontuacaoEstrelas();
    player->load(levels.fases[dificuldadeSave]);
    _numeroDePlantas = static_cast<int>(player->placement().pots.size());
    floresNivel = static_cast<int>(tierOfLevel(faseAtual));
    passosMin = levels.passosMin(dificuldadeSave);
    limiteDePassos = levels.limiteDePassos(dificuldadeSave);
    dicasRestantes = levels.dicas;
    voltarRestantes = levels.voltas;
    // Needs limiteDePassos, from which it works out the moves left.
    setMoves(0);
    logInfo(QString("Passos minimos: %1").arg(*passosMin));
    logInfo(QString("limite de passos:%1").arg(limiteDePassos));
}

void Sokogarden_Manager::setLevel(int) {
    // The scene is the level, whatever is stored; the garden's adaptive rule moves its index.
    ManagerBase::setLevel(_dificuldadeFaseSokogarden);
    _dificuldade = dificuldadeSave;
}

void Sokogarden_Manager::onEnable() {
    ManagerBase::onEnable();
    listen(GridMove::salvarPosCaixas, &Sokogarden_Manager::SalvaPosCaixas);
    listen(GridMove::sokogardenMoveu, &Sokogarden_Manager::contadorMovimento);
    listen(BoxPush::plantou, &Sokogarden_Manager::vasosPlantados);
}

void Sokogarden_Manager::onStart() {
    ManagerBase::onStart();
    _tempo.start();
    // A win sets venceu before the result is stored, so the stored time is that of the winning
    // moment.
    connect(this, &Sokogarden_Manager::venceuChanged, this, [this] {
        if (venceu) _tempo.stop();
    });
    if (!training) maiorDif = gameData().highestLevel;
    // A hint lowers the stars only for the level it was used on. Starting the same level again
    // keeps them lowered.
    if (preferences().getInt(kHintedLevelKey) != faseAtual) ResetaEstrela();
    eventoLevelStart();
    shareThisLevel();
    remindOfHint();
}

void Sokogarden_Manager::remindOfHint() {
    nReiniciouFase = preferences().getInt(kRestartsKey);
    const bool keepsRestarting = nReiniciouFase >= kRestartsBeforeReminder;
    const bool reminderDue = preferences().getInt(kReminderKey) >= kRestartsBeforeReminder;
    // Each counter starts over only when it has reached its own limit, and if both have, one
    // reminder is sent.
    if (keepsRestarting) nReiniciouFase = 0;
    if (reminderDue) preferences().setInt(kReminderKey, 0);
    if (keepsRestarting || reminderDue) flowchart->send("LembrarDica");
}

void Sokogarden_Manager::onDestroy() {
    rememberAsLastPlace();
    venceu ? eventoLevelComplete() : eventoLevelQuit();
    preferences().setInt(kRestartsKey, nReiniciouFase);
    rememberAsPreviousScreen();
}

void Sokogarden_Manager::setMoves(int moves) {
    _numeroDeMovimentos = moves;
    // The moves left never show below zero: on a limit of 30, the 31st move would give -1.
    movimentos = std::max(0, limiteDePassos - moves);
}

void Sokogarden_Manager::SalvaPosCaixas(GardenPlacement before) {
    // There is one undo point, and only a push replaces it. If move 12 is a push and four walks
    // follow, an undo goes back to 11 moves and takes the walks with it.
    undoPoint_ = {std::move(before), _numeroDeMovimentos};
    podeVoltar = voltarRestantes > 0;
}

void Sokogarden_Manager::contadorMovimento() {
    if (ended) return;
    setMoves(_numeroDeMovimentos + 1);
    // The limit itself may be used up: with 30 moves allowed, the 30th can still win and the 31st
    // loses as soon as it begins. A pot that this last step lands on soil comes too late, as ended
    // is set by then.
    if (_numeroDeMovimentos > limiteDePassos) Acaboujogo();
}

void Sokogarden_Manager::vasosPlantados(int change) {
    if (ended) return;
    _numeroDeVasosPlantados += change;
    if (*_numeroDeVasosPlantados < *_numeroDePlantas) return;
    // Set before Acaboujogo, which picks the text, the record and the stars by it.
    venceu = true;
    player->celebrate();
    Acaboujogo();
}

void Sokogarden_Manager::closePanels() {
    menuDicaObj = false;
    confirmaVoltarObj = false;
    menuQuerReiniciar = false;
}

/// Closes the panel and says whether its action may follow: the step under way lands first, and may end the level.
bool Sokogarden_Manager::confirm(State<bool>& panel) {
    if (!panel) return false;
    panel = false;
    player->finishStep();
    return !ended;
}

void Sokogarden_Manager::TaskOnClick2() {
    if (!confirm(menuDicaObj)) return;
    eventoAnalyticsCompra("dica", 0);
    ++dicasUsadas;
    dicasRestantes -= 1;
    // Lowers the most stars this level can give to 1. It is saved before the replay begins, so
    // leaving or restarting does not bring the stars back.
    preferences().setInt(kStarsKey, 1);
    preferences().setInt(kHintedLevelKey, faseAtual);
    preferences().save();
    dica->TaskOnClick();
}

void Sokogarden_Manager::TaskOnClick3() {
    if (!confirm(confirmaVoltarObj)) return;
    // Pots that change between soil and grass report it during this call, which brings the planted
    // count back along with the board.
    player->restore(undoPoint_.placement);
    setMoves(undoPoint_.movimentos);
    voltarRestantes -= 1;
    // The undo point is spent; the next push makes a new one.
    podeVoltar = false;
    eventoAnalyticsCompra("voltar", 0);
}

void Sokogarden_Manager::Reiniciar() {
    if (training) {
        // In training a restart ends the round, so it is asked about first, and not offered once
        // the round is over.
        menuQuerReiniciar = !ended;
    } else {
        ManagerBase::Reiniciar();
    }
}

void Sokogarden_Manager::ReiniciarFase() {
    if (!confirm(menuQuerReiniciar)) return;
    eventoLevelRestart();
    // Must be set before Acaboujogo: it makes the score 0, keeps the attempt from being stored as
    // a first result, and has the same level load next.
    resetouaFase = true;
    Acaboujogo();
}

void Sokogarden_Manager::Reiniciou() {
    if (venceu) {
        // A win is reported when its scene is left, which the restart's event would prevent.
        eventoLevelComplete();
    } else if (faseAtual > 1) {
        // Restarts from level 2 on count towards a reminder that remindOfHint gives in a later
        // scene.
        preferences().setInt(kReminderKey, preferences().getInt(kReminderKey) + 1);
    }
    // An attempt given up midway counts as a loss here. One that has ended was already counted in
    // GameOverLivre, and would otherwise count twice.
    if (!ended) {
        eventoLevelFail();
        ++nReiniciouFase;
    }
    eventoLevelRestart();
}

void Sokogarden_Manager::Acaboujogo() {
    ManagerBase::Acaboujogo();
    closePanels();
    podeVoltar = false;
    movimentosGameOverTxt = venceu ? phrase("Jogos/Jardim/Resumo").arg(*_numeroDeMovimentos).arg(*passosMin)
                                   : phrase("Jogos/Jardim/SemPassos").arg(limiteDePassos);
    // The order matters: storeBestResult needs the score, and both game over paths read what it
    // has stored.
    CalculaPontuacao();
    storeBestResult();
    // Cleared before GameOverLivre, which adds one for a loss, so a lost free game leaves 1 and a
    // won one 0.
    nReiniciouFase = 0;
    training ? GameOverTreino(venceu) : GameOverLivre(venceu);
    if (preferences().getInt(kOnboardingStageKey) == 1) finishOnboardingStage();
    preferences().setInt(info().levelKey(), maiorDif);
}

void Sokogarden_Manager::CalculaPontuacao() {
    pontos = pts = resetouaFase ? 0 : pontuacaoEstrelas().score(dificuldadeSave, _numeroDeMovimentos);
    logInfo(QString("Pontuação final: %1").arg(pts));
    recordTrainingScore(truncateToInt(pts), dificuldadeSave);
}

void Sokogarden_Manager::storeBestResult() {
    JardimLevelData best = gameData().levelAt(dificuldadeSave);
    const int score = truncateToInt(pts);
    // A best score of 0 stands for no score yet. Fewer moves are enough for a record, so a win
    // also replaces a stored first loss, which had gone over the step limit.
    const bool beatsBest = best.bestScore == 0 || score > best.bestScore || _numeroDeMovimentos < best.bestMoves;
    // A first loss is kept too: its many moves make training come back to this level.
    const bool firstResult = best.bestScore == 0 && best.bestMoves == 0;
    isNewRecord = venceu && beatsBest;
    if (isNewRecord || (firstResult && !resetouaFase)) {
        best.bestScore = score;
        best.bestMoves = _numeroDeMovimentos;
        best.bestTime = static_cast<float>(roundToInt(_tempo.seconds()));
    }
    gameData().store(dificuldadeSave, best);
}

void Sokogarden_Manager::GameOverLivre(bool won) {
    // Read again because storeBestResult may just have changed it; stars and report are added to
    // that result.
    JardimLevelData record = gameData().levelAt(dificuldadeSave);
    logInfo(won ? "Venceu" : "Falhou");
    if (won) {
        rateWin();
        // A poorer win never takes away stars earned before.
        record.stars = std::max(record.stars, *estrelas);
    } else {
        estrelas = record.stars;
        eventoLevelFail();
        ++nReiniciouFase;
    }
    // Hints used, seconds and stars, such as "0|42.5|3".
    record.report = QString("%1|%2|%3").arg(dicasUsadas).arg(_tempo.seconds(), 0, 'f', 1).arg(*estrelas);
    gameData().store(dificuldadeSave, record);

    recordeAntigo = record.bestScore;
    // The last level has no successor and leads to itself.
    nameScene = info().sceneOfLevel(std::min(faseAtual + 1, kLastLevel));
    ManagerBase::GameOverLivre(won);
}

void Sokogarden_Manager::rateWin() {
    // Three stars need a win in the minimum of moves, and any longer win earns two. The stored cap
    // can then only lower that, so a win after a hint gets one.
    const int earned = *_numeroDeMovimentos > *passosMin ? 2 : kAllStars;
    estrelas = std::clamp(preferences().getInt(kStarsKey, kAllStars), 1, earned);
    // The texts count the other way from the stars: three stars take Frase1 and one star takes
    // Frase3.
    chooseWinTexts(QString("Jogos/Jardim/Frase%1").arg(kAllStars + 1 - estrelas));
    // Only a win at the edge of the progress opens a level: winning 5 with 5 as the highest gives
    // 6, while winning 3 again changes nothing.
    if (faseAtual >= maiorDif && faseAtual < kLastLevel) ++maiorDif;
    gameData().SetHighestLevel(maiorDif);
}

void Sokogarden_Manager::GameOverTreino(bool won) {
    // Won or lost: the next round loads the next level, and the stored level says which one that is.
    if (faseAtual >= dificuldadeManager->PegaDificuldade()) dificuldadeManager->SalvaDificuldade(faseAtual + 1);
    // Works from the result that storeBestResult has already written for this round.
    dificuldadeManager->CalculaDificuldadeSoko(progressFrom(dificuldadeSave), dificuldadeSave);
    // _dificuldade is an index, hence the 1 to make it a level's number. After a restart the round
    // repeats its own level.
    nameScene = info().sceneOfLevel(resetouaFase ? *faseAtual : _dificuldade + 1);
    ManagerBase::GameOverTreino(won);
}

/// The first run of earlier versions marked its garden stage in the preferences, and gave away the levels it showed.
void Sokogarden_Manager::finishOnboardingStage() {
    eventoLevelComplete();
    for (int index = 0; index < kOnboardingLevels; ++index) gameData().levels[index].stars = kAllStars;
    // Opens level 3, the first one after the two given away, unless the player is already further.
    gameData().SetHighestLevel(std::max(gameData().highestLevel, kOnboardingLevels + 1));
    if (FirstRun* flow = FirstRun::running()) flow->SalvaStepOnboarding(kOnboardingStepAfterGarden);
    // Clears the mark that Acaboujogo checks, so this happens once.
    preferences().setInt(kOnboardingStageKey, 0);
}

void Sokogarden_Manager::TaskOnClick() {
    ResetaEstrela();
    ManagerBase::TaskOnClick();
}

void Sokogarden_Manager::ProximaFaseNivel() {
    ResetaEstrela();
    ManagerBase::ProximaFaseNivel();
}

void Sokogarden_Manager::ResetaEstrela() const {
    // A missing entry counts as all stars, and then there is nothing to write or save.
    if (preferences().getInt(kStarsKey, kAllStars) == kAllStars) return;
    preferences().setInt(kStarsKey, kAllStars);
    preferences().save();
}

LevelEvents Sokogarden_Manager::eventValues() const {
    LevelEvents values = ManagerBase::eventValues();
    values.score = pts;
    values.time = QString::number(_tempo.seconds());
    values.age = 0;
    return values;
}

}  // namespace solvira
