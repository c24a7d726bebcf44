#pragma once

#include "engine/Component.h"
#include "training/daily/TelaProgressoTreino.h"

namespace solvira {

struct DaySlot;

/// What follows a training round on either end screen: the challenge's progress, which stays until the player goes on.
class RoundEndScreen : public solvira::Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// Without one, the progress is shown as dots.
    REF(solvira::TelaProgressoTreino, telaProgressoTreino)
    STATE(double, delayMostrarProgresso, 1)
    /// A round has just ended, and the play field is left in view for a moment.
    STATE(bool, lingering)
    STATE(int, desafioProgressoVazio)
    STATE(int, desafioProgressoCheio)

public:
    /// Whether today's set holds an unfinished challenge of the scene's game.
    bool DesafioAtivo() const;
    /// The rounds done in the game's challenge.
    int progressoFases() const;

protected:
    void MostrarContinuar();
    /// Shows the progress screen; false when the scene has none.
    bool showRounds() const;

    virtual ChallengeType GetChallengeType() const = 0;
    /// How many of the day's slots this screen looks at.
    virtual int slotsSeen() const = 0;
    virtual void AtivaTelaProgresso() = 0;

    bool telaFimTreinoAtiva = false;

private:
    const DaySlot* slot() const;
    int desafioTotalFases() const;
    void MostrarProgressoTreino();
};

}  // namespace solvira
