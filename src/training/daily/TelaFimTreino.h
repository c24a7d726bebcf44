#pragma once

#include "training/daily/TrainingScreen.h"

namespace solvira {

/// The screen of a finished challenge: skill, points and record, and the reward whose collection closes the challenge.
class TelaFimTreino : public solvira::TrainingScreen {
    Q_OBJECT
    QML_ELEMENT
    /// The trained skill, as a value of `Habilidades`.
    STATE(int, habilidade)
    STATE(double, textoPontos)
    STATE(bool, infosNovoRecorde)
    STATE(double, textoRecordeAntigo)
    /// There is a record to beat: the skill has been trained before.
    STATE(bool, infosRecordeAntigo)
    /// The last round was won. A lost one still finishes the challenge, and the screen says it was lost.
    STATE(bool, venceu, true)
    /// What the last round scored.
    STATE(int, pontosRodada)
    /// The gift is shown.
    STATE(bool, presenteAnim)
    /// During the first run there is no replay and no way out but onwards.
    STATE(bool, desativarNoOnboarding)
    STATE(int, proximaRecompensa)
    STATE(int, totalMoedasAntigo)
    STATE(bool, collected)

public:
    /// Whether the scene's end-of-training screens have taken over, from `mostrarInfos` on.
    static bool isActiveInScene();

    /// Shows the screen. `treino` is the game's skill text ("Memória"); `recordeAntigo` is the skill's best, 0 when
    /// there is none yet. The record is decided here: points that reach the best, or a first challenge that ends on a
    /// won round with points; a lost round never makes a first record.
    void mostrarInfos(const QString& treino, double pontos, int recompensa, double recordeAntigo, bool venceuRodada,
                      int pontosDaRodada);
    /// Pays the reward and closes the challenge, once per showing.
    void coletarRecompensas();

    Q_INVOKABLE void abrirPresentes();
    /// Collects without the gift.
    Q_INVOKABLE void ClicouFechar();
    /// Gives up the reward and plays the challenge again from its first round.
    Q_INVOKABLE void RefazerDesafio();
    /// Leaves for a scene; "Home" when the name is empty.
    Q_INVOKABLE void NextScene(const QString& nameScene);

protected:
    void onFocusChanged(bool hasFocus) override;
    void onQuit() override;

private:
    void collectPendingReward();

    bool active_ = false;
    bool leaving_ = false;
};

}  // namespace solvira
