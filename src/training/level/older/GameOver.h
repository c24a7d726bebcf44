#pragma once

#include "training/level/results/RoundEndScreen.h"

namespace solvira {

/// The end screen of the first four games in earlier versions. Only its training rounds are still followed.
class GameOver : public solvira::RoundEndScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Jogo { Jardim, Gatinho, Corrida, Mercado };
    Q_ENUM(Jogo)

    STATE(Jogo, tipoJogo, Jardim)
    /// The continue button, in a scene without a progress screen.
    STATE(bool, continuarObj)

protected:
    void onEnable() override;
    ChallengeType GetChallengeType() const override;
    /// A day had two challenges then.
    int slotsSeen() const override { return 2; }
    void AtivaTelaProgresso() override;
};

}  // namespace solvira
