#pragma once

#include "training/daily/ChallengeType.h"
#include "training/daily/TrainingScreen.h"

namespace solvira {

/// Shows after a training round how many rounds of the challenge are done. It stays until the player chooses to go on
/// or to go back to the hub; during the first run it leads on by itself.
class TelaProgressoTreino : public solvira::TrainingScreen {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, rodadasPorLinha, 3)
    STATE(int, roundsCompletos)
    STATE(int, totalRounds)
    /// How many icons carry their done mark; the latest round gets its own a moment later.
    STATE(int, marked)
    STATE(QString, icon)
    /// The player may go back to the hub from here; the first run leads on by itself.
    STATE(bool, canLeave, true)

public:
    /// Does nothing once the end-of-training screen has taken over.
    void MostraRounds(ChallengeType jogo, int done, int total);
    /// Goes on to the next round.
    Q_INVOKABLE void ProximaCena();
    /// Goes back to the hub, keeping the rounds played, so that the challenge goes on from the next one later.
    Q_INVOKABLE void voltarAoHub();

private:
    void AtivaUltimaBolinha() { marked = *roundsCompletos; }

    bool leaving_ = false;
};

}  // namespace solvira
