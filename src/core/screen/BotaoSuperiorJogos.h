#pragma once

#include "engine/Component.h"

namespace solvira {

/// Slides a button of a game's top bar to its place; the button binds its outer edge to `x`.
class BotaoSuperiorJogos : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Lado { Esquerda = 0, Direita = 1 };
    Q_ENUM(Lado)

    STATE(Lado, lado, Esquerda)
    STATE(bool, mover, false)
    STATE(double, referenceWidth, 1080)
    STATE(double, startX)
    /// The final distance from the side.
    STATE(double, pixeis, 40)
    STATE(double, time, 0.5)
    STATE(double, moveDelay, 0.4)
    STATE(double, x)

protected:
    void onAwake() override { x = startX; }
    void onStart() override;

private:
    Routine slide();
    void place(double progress);
};

}  // namespace solvira
