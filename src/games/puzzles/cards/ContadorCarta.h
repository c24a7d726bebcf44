#pragma once

#include <QList>

#include "engine/Component.h"

namespace solvira {

/// One card of the stream. Once dealt it crosses its lane from right to left.
class ContadorCarta : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The manager deals the cards.")
    STATE(QList<int>, naipes)
    /// The lane, 0 to 4.
    STATE(int, pos)
    STATE(double, cardTiltVariation)
    /// World units from the middle of the screen, which is 10.8 wide at every window shape.
    STATE(double, worldX, kLaneEnd)
    /// Between the two ends of its lane.
    STATE(bool, moving)

public:
    static constexpr int kLanes = 5;

    void launch(double speed) {
        randomVelocidade = speed;
        moving = true;
    }

    /// Its middle has not yet crossed the left edge of the screen.
    bool cartaOk() const { return worldX >= -kScreenEdge; }

protected:
    void onUpdate(double delta) override {
        if (!moving) return;
        worldX = std::max(worldX - randomVelocidade * delta, -kLaneEnd);
        moving = worldX > -kLaneEnd;
    }
    bool needsFrames() const override { return moving; }

private:
    static constexpr double kScreenEdge = 5.4;
    static constexpr double kLaneEnd = 7.4;

    double randomVelocidade = 0;
};

}  // namespace solvira
