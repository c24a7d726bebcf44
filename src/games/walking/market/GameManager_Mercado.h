#pragma once

#include "engine/Stopwatch.h"
#include "games/walking/market/MarketVisit.h"
#include "games/walking/market/rules/MarketScore.h"
#include "games/walking/market/shopping/ListaScript.h"
#include "training/level/ManagerBase.h"

namespace solvira {

/// Turns a visit to the store into a score, stars, a record and the next level.
class GameManager_Mercado : public solvira::ManagerBase {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::MarketVisit, visit)
    REF(solvira::ListaScript, listaScript)

public:
    GameManager_Mercado() : ManagerBase(Jogo::Mercado) {}

    /// The checkout: ends the level, once.
    Q_INVOKABLE void ShowInfo();
    /// `action` is "lista" or "dica".
    Q_INVOKABLE void eventoAnalyticsCompra(const QString& action, int cost) const;

    void TaskOnClick() override { ProximaFase(); }
    void ProximaFaseNivel() override { changeScene(kPlanningScene); }
    void Reiniciar() override { ReiniciarMercado(); }

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

    void LoadTrainingData() override { setLevel(visit->level); }
    void LoadLivreData() override { setLevel(visit->level); }
    void MudaDificuldade(int valor) override;
    void CalculaPontuacao() override { recordTrainingScore(_score, _dificuldade); }
    LevelEvents eventValues() const override;

private:
    void ProximaFase();
    void ReiniciarMercado();
    void GuardaInfo(int acesso);
    /// Listening to the guide costs no points: the game clock stands while the guide speaks, until the end.
    void countWhileSilent();
    void stopCounting();

    VisitTally tally() const;
    void judgeRound(const MarketScore& score);
    void recordWin(const VisitTally& played);
    void endFreePlay();
    void storeLevel();

    int _score = 0;
    bool passouDeFase = false;
    Stopwatch _tempoGameplay;

    bool _ativouLista = false;
    int _acessouLista = 0;
    /// The length of the last look at the list.
    Stopwatch _tempoNaLista;
};

}  // namespace solvira
