#pragma once

#include "games/puzzles/sequence/ImasManager.h"

namespace solvira {

/// The guided first level: the start button, one magnet to try, and a pointer for a player who hesitates.
class ImasTutorial : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::ImasManager, imasManager)
    /// The start button was pressed, and shows an example instead of starting.
    STATE(bool, imaExemplo)
    STATE(bool, exampleTried)
    /// The id of the magnet that the hand points at, or -1.
    STATE(int, indicador, -1)

public:
    Q_INVOKABLE void InicioTutorial() { imasManager->naoIniciarPTutorial = true; }
    /// The start button and the magnets come here first, and go on to the game when the tutorial does not hold it.
    Q_INVOKABLE void MostraIma();
    Q_INVOKABLE void ClicouIma(int numero);
    Q_INVOKABLE void VoltaAoJogo();
    Q_INVOKABLE void AjudaIma() { indicador = imasManager->round().nextNote(); }
    Q_INVOKABLE void PulaTutorial();

protected:
    /// Looks at what the player's taps and the playback change; an alarm wakes it when the player has hesitated long.
    void onUpdate(double delta) override;
    bool needsFrames() const override { return false; }

private:
    void release();

    bool voltouAoJogo = false;
    double tempoAjudarPlayer = 0;
};

}  // namespace solvira
