#pragma once

#include "engine/Component.h"
#include "games/puzzles/race/CorridaGameManager.h"

namespace solvira {

/// Slides one layer of scenery past the runner, from `maxX` to `minX` and round again.
class CorridaParallaxer : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::CorridaGameManager, player)
    /// 0 keeps pace with the track; below it is farther and slower.
    STATE(int, parallaxIndex)
    STATE(double, parallaxSpeedMultiplier, 0.2)
    STATE(double, minX)
    STATE(double, maxX)
    STATE(double, multiplicadorVelocidade, 1)
    STATE(double, x)

public:
    void resetPosition(double delta) { x = maxX + delta; }
    void mutiplicarVelocidade(double factor) { multiplicadorVelocidade = multiplicadorVelocidade * factor; }

protected:
    void onAwake() override { resetPosition(0); }
    void onFixedUpdate() override;
    bool needsFrames() const override;
};

}  // namespace solvira
