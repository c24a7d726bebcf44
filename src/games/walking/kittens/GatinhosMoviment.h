#pragma once

#include <QRectF>

#include "games/walking/grid/PathFinder.h"

namespace solvira {

/// A kitten's legs: it wanders, stops to eat, and goes to its spot when it is called there.
class GatinhosMoviment : public solvira::Walker {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Estado { Waiting = 0, Upright = 1, EatingUpright = 2, Sideways = 4, EatingSideways = 5, Fed = 7, Hungry = 8 };
    Q_ENUM(Estado)

    REF(solvira::PathFinder, aStar)
    /// The wander rectangle.
    STATE(QRectF, maxMinScreen)
    /// Where it starts, and where `irParaPosicao` sends it.
    STATE(QPointF, posFinal)

    STATE(Estado, estados, Waiting)
    /// The body faces right.
    STATE(bool, direita)
    STATE(int, sortingOrder)

public:
    void updateDirection() override;

    /// Hurries to its spot, and takes this pose there.
    void irParaPosicao(Estado animFinal);
    /// Leaves its spot and wanders again.
    void VoltarAAndar();
    /// Stands and eats until `terminouDeComer`.
    void gatoComendo();
    void terminouDeComer() { _parado = false; }

protected:
    void onAwake() override;
    void onEnable() override;
    void onUpdate(double delta) override;
    void onFixedUpdate() override;
    /// While it walks or is about to, out of the pause; a kitten that sits, eats or waits for a clock that stands
    /// needs none.
    bool needsFrames() const override;

private:
    void pause(bool paused);
    void selecionaPosicao();
    void sitOnSpot();

    bool _pause = false;
    bool _parado = true;
    /// The last vertical step went towards smaller y.
    bool _cima = false;
    bool _acabou = false;
    bool released_ = false;
    Estado _animFinal = Waiting;
    double lastSpeed = 0;
};

}  // namespace solvira
