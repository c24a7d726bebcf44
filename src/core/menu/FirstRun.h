#pragma once

#include "engine/App.h"

namespace solvira {

enum class EtapaOnBoarding { Inicio, MainMenu, Gatinhos, Jardim, Fim };

/// The running onboarding flow as the layers below it see it.
class FirstRun {
public:
    virtual ~FirstRun() = default;

    /// The flow that is running, or null.
    static FirstRun* running() { return *running_; }
    /// For the flow: itself when it starts, null when it ends.
    static void setRunning(FirstRun* flow) { *running_ = flow; }

    /// The flow's stage.
    virtual EtapaOnBoarding etapa() const = 0;
    /// How often the current trial game has been entered: 1 during its first round.
    virtual int round() const = 0;

    /// Stores the step from which an interrupted flow resumes.
    virtual void SalvaStepOnboarding(int stepNumber) = 0;
    /// Advances the progress bar by one screen.
    virtual void BarraProgressoAtual() = 0;
    /// Advances the flow after a round of a trial game.
    virtual void ProximaTelaJogos() = 0;
    /// Moves on to the garden's trial.
    virtual void IrParaJardim() = 0;
    /// Ends the flow and goes to the hub.
    virtual void EncerraOnBoarding() = 0;
    /// Leaves the flow early and goes to the start menu.
    virtual void SairOnBoarding() = 0;

private:
    static inline Static<FirstRun*> running_{nullptr};
};

}  // namespace solvira
