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

    /// Shows the screen. `treino` is the game's skill text ("Memória"); the record is decided here, from the points.
    void mostrarInfos(const QString& treino, double pontos, int recompensa, double recordeAntigo, bool novoRecorde);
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
