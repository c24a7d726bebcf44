#pragma once

#include "engine/Stopwatch.h"
#include "games/puzzles/garden/DicaSoko.h"
#include "games/puzzles/garden/GridMove.h"
#include "training/level/ManagerBase.h"

namespace solvira {

/// The garden game: plant every pot within the step limit. The scene's name, "soko" and a number, gives the level.
class Sokogarden_Manager : public solvira::ManagerBase {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::GridMove, player)
    REF(solvira::DicaSoko, dica)

    /// The steps left.
    STATE(int, movimentos)
    STATE(int, _numeroDeMovimentos)
    STATE(int, passosMin)
    STATE(int, _numeroDePlantas)
    STATE(int, _numeroDeVasosPlantados)
    /// 0 to 2: each tier has a flower of its own.
    STATE(int, floresNivel)
    STATE(bool, venceu)
    /// Once the level has ended, a sentence about the steps taken.
    STATE(QString, movimentosGameOverTxt)

    STATE(int, dicasRestantes)
    STATE(int, voltarRestantes)
    /// There is a push to take back, and an undo left.
    STATE(bool, podeVoltar)

    // The panels that ask first.
    STATE(bool, menuDicaObj)
    STATE(bool, confirmaVoltarObj)
    STATE(bool, menuQuerReiniciar)

public:
    Sokogarden_Manager() : ManagerBase(Jogo::Jardim) {}

    Q_INVOKABLE void abrirMenuDica() { menuDicaObj = !training && dicasRestantes > 0; }
    Q_INVOKABLE void abrirMenuVoltar() { confirmaVoltarObj = !training && podeVoltar; }
    Q_INVOKABLE void closePanels();
    /// Confirms the hint.
    Q_INVOKABLE void TaskOnClick2();
    /// Confirms the undo.
    Q_INVOKABLE void TaskOnClick3();
    /// Free play starts again; a training round ends with no points, and the next one is the same level.
    Q_INVOKABLE void ReiniciarFase();

    /// The restart buttons. In training they ask first.
    void Reiniciar() override;
    void TaskOnClick() override;
    void ProximaFaseNivel() override;

protected:
    void onAwake() override;
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

    void setLevel(int) override;
    void Acaboujogo() override;
    void CalculaPontuacao() override;
    void GameOverLivre(bool won) override;
    void GameOverTreino(bool won) override;
    void Reiniciou() override;
    LevelEvents eventValues() const override;

private:
    struct UndoPoint {
        GardenPlacement placement;
        int movimentos = 0;
    };

    void SalvaPosCaixas(GardenPlacement before);
    void contadorMovimento();
    void vasosPlantados(int change);
    void setMoves(int moves);
    bool confirm(State<bool>& panel);

    void remindOfHint();
    void storeBestResult();
    void rateWin();
    void finishOnboardingStage();
    void ResetaEstrela() const;

    int _dificuldadeFaseSokogarden = 1;
    int limiteDePassos = 0;
    int maiorDif = 0;
    int dicasUsadas = 0;
    int nReiniciouFase = 0;
    double pts = 0;
    /// The time played, until a win.
    Stopwatch _tempo;
    bool resetouaFase = false;
    UndoPoint undoPoint_;
};

}  // namespace solvira
