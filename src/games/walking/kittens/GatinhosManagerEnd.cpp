// The end of a round: verdict, score, records and the way on.

#include <algorithm>

#include "core/menu/FirstRun.h"
#include "core/save/GeneralGameManager.h"
#include "core/save/StoredText.h"
#include "engine/Table.h"
#include "engine/text/Phrases.h"
#include "games/walking/kittens/GatinhosControl.h"
#include "games/walking/kittens/GatinhosManager.h"
#include "platform/Preferences.h"
#include "training/difficulty/DificuldadeManager.h"

namespace solvira {
namespace {

constexpr int kLastIndex = kLastLevel - 1;
constexpr int kAllStars = 3;
constexpr int kTrialLevels = 2;
constexpr int kGardenStep = 2;

GatinhosGameData& gameData() {
    return playerSave().gatinhos;
}

}  // namespace

void GatinhosManager::Acaboujogo() {
    // The delayed verdict and the cancel button both lead here, and only the first call may score
    // the round.
    if (ended) return;
    ManagerBase::Acaboujogo();
    // Counted before `winLevel` can move `_dificuldade` on, so that the count belongs to the level
    // just played.
    repeats_.count(_dificuldade);

    // Fills the tally that the score and the training difficulty read below, so it has to come
    // first.
    const bool venceu = tally_.countAll(GatinhosControl::cookiesEaten());
    for (GatinhosControl* kitten : GatinhosControl::all()) {
        kitten->gm->irParaPosicao(kitten->gatoAlimentado() ? GatinhosMoviment::Fed : GatinhosMoviment::Hungry);
        kitten->highlight = false;
        kitten->acabou = true;
    }

    if (training) {
        GameOverTreino(venceu);
    } else {
        // Sets `pts`, which `GameOverLivre` compares with the record, so the order of these two
        // calls matters.
        CalculaPontuacao();
        GameOverLivre(venceu);
    }
    if (service<Preferences>().getInt(kitten_keys::kOnboardingRound) == 1) GameOverOnboarding();
    relogio->pararTempo();
    AddMoedas(venceu);
}

void GatinhosManager::CalculaPontuacao() {
    pts = table<GatinhosDificuldade>().score(dificuldadeSave, tally_._nDegatosAlimentados, playSeconds(),
                                             dificuldadeManager->PegaTempoMinimo());
    pontos = pts;
    recordTrainingScore(pts, dificuldadeSave);
}

void GatinhosManager::GameOverLivre(bool venceu) {
    VerificaRecorde(venceu, pts);
    if (venceu) {
        winLevel();
    } else {
        loseLevel();
    }

    const QString report = QString("%1|%2|%3|%4")
                               .arg(dicasUsadas)
                               .arg(biscoitoComprados)
                               .arg(invariantReal(static_cast<float>(playSeconds())))
                               .arg(*estrelas);
    // A loss offers 0 stars and so leaves the saved ones as they are. A win with 2 stars over a
    // saved 3 also keeps 3.
    const int stars = std::max(gameData().starsAt(dificuldadeSave), venceu ? *estrelas : 0);
    gameData().SetData(dificuldadeSave, static_cast<float>(recordeAntigo), stars, report);
    ManagerBase::GameOverLivre(venceu);
}

void GatinhosManager::winLevel() {
    passouDeFase = true;
    eventoLevelComplete();
    // The fewer the stars, the higher the phrase's number: 3 stars give `Frase1` and 1 star gives
    // `Frase3`.
    chooseWinTexts(QString("Jogos/Gatinhos/Frase%1").arg(kAllStars + 1 - estrelas));

    _dificuldade = std::min(_dificuldade + 1, kLastIndex);
    // Runs after the step to the next level, so both reaching the last level and winning it earn
    // an extra kitten.
    earnExtraKitten();
    // `highestLevel` counts from 1 and `_dificuldade` from 0. A win at index 4 moves to 5; if the
    // highest was 5, it becomes 6.
    if (_dificuldade >= gameData().highestLevel) gameData().SetHighestLevel(_dificuldade + 1);
}

void GatinhosManager::loseLevel() {
    const auto hungry = std::ranges::count(GatinhosControl::cookiesEaten(), 0);
    hungryNote = hungry == 1 ? phrase("Jogos/Gatinhos/UmComFome") : phrase("Jogos/Gatinhos/ComFome").arg(hungry);
    // A loss on any level takes one extra kitten away, down to none.
    storeExtraKittens(_gatosAdicionais - 1);
    // A loss counts twice towards the reminder of the hint.
    repeats_.count(_dificuldade);
    eventoLevelFail();
}

void GatinhosManager::GameOverTreino(bool won) {
    // Training always moves on, even when kittens were left hungry.
    passouDeFase = true;
    DificuldadeManager::MandaValoresDificuldade(currentLevel().nivelGatinhos, currentLevel().tempoAMais);
    // Handed over before `CalculaDificuldade` is called.
    dificuldadeManager->vezesNaFase = repeats_.vezesNaFase();
    dificuldadeManager->CalculaDificuldade(tally_._nDegatosAlimentados, tally_._nDeGatosNaoAlimentado, dificuldadeSave);
    dificuldadeManager->SalvaDificuldade(_dificuldade);
    // Only after this round's difficulty is saved, and it pays out only when `_dificuldade` is the
    // last index.
    earnExtraKitten();

    if (tally_._nDeGatosNaoAlimentado > 0) service<Preferences>().setInt(kitten_keys::kLeftHungry, 0);
    service<Preferences>().setInt(kitten_keys::kLastLevelPlayed, _dificuldade);
    ManagerBase::GameOverTreino(won);
    eventoLevelComplete();
}

void GatinhosManager::GameOverOnboarding() {
    // Cleared at once, so that the trial is closed only one time.
    service<Preferences>().setInt(kitten_keys::kOnboardingRound, 0);
    eventoLevelComplete();
    for (int index = 0; index < kTrialLevels; ++index) {
        // The row is copied, changed and stored back, which keeps its other fields. The first two
        // levels get all their stars whatever the verdict was.
        GatinhosLevelData level = gameData().levelAt(index);
        level.stars = kAllStars;
        gameData().store(index, level);
    }
    // Opens level 3 at least, and never lowers a higher level already reached.
    gameData().SetHighestLevel(std::max(gameData().highestLevel, kTrialLevels + 1));
    if (FirstRun* flow = FirstRun::running()) flow->SalvaStepOnboarding(kGardenStep);
}

void GatinhosManager::earnExtraKitten() {
    if (_dificuldade == kLastIndex) storeExtraKittens(_gatosAdicionais + 1);
}

void GatinhosManager::storeExtraKittens(int count) {
    // The member and the preference are written together, within 0 and `kMostExtraKittens`, so the
    // next round starts from the same number.
    _gatosAdicionais = std::clamp(count, 0, kMostExtraKittens);
    service<Preferences>().setInt(kitten_keys::kExtraKittens, _gatosAdicionais);
}

void GatinhosManager::ProximaFase() {
    // `_dificuldade` may already be the next level here, and the stored key counts from 1. It is
    // written before either way out of the scene.
    storeLevelKey(_dificuldade + 1);
    // The hard tier ends one level early, because the last level is the endless one.
    if (faseAtual < kLastLevel && (endsTier(faseAtual) || _dificuldade == kLastIndex)) {
        CompleteNivel(faseAtual);
    } else {
        NextScene();
    }
}

void GatinhosManager::ProximaFaseNivel() {
    storeLevelKey(_dificuldade + 1);
    NextScene();
}

void GatinhosManager::Reiniciou() {
    service<Preferences>().setInt(kitten_keys::kRestarted, passouDeFase ? 1 : 0);
    eventoLevelRestart();
    // A restart counts as one more try at the level, beside the count made when a round ends.
    repeats_.count(_dificuldade);
}

void GatinhosManager::onDestroy() {
    eventoLevelQuit();
    rememberAsPreviousScreen();
    rememberAsLastPlace();
}

LevelEvents GatinhosManager::eventValues() const {
    LevelEvents values = ManagerBase::eventValues();
    values.score = pts;
    values.time = invariantReal(static_cast<float>(playSeconds()));
    values.age = 0;  // this game has never reported it
    return values;
}

}  // namespace solvira
