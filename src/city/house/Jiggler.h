#pragma once

#include <cmath>

#include "engine/Component.h"

namespace solvira {

/// A wobble: the scene adds `wave` times its own amounts to an item's position, rotation or scale.
class Jiggler : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Radians a second.
    STATE(double, frequency, 10)
    STATE(double, power, 0.2)
    STATE(double, wave)

protected:
    void onUpdate(double delta) override { wave = std::sin(time_ += delta * frequency) * power; }
    void onDisable() override { wave = time_ = 0; }

private:
    double time_ = 0;
};

}  // namespace solvira
