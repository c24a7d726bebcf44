#pragma once

#include <cmath>

#include "engine/Component.h"
#include "engine/Time.h"

namespace solvira {

/// Turns the meditation's flower, except during one phase of the breath.
class GiraMeditacao : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Degrees a second.
    STATE(double, rotationSpeed)
    STATE(QString, phase)
    STATE(QString, stateToStop)
    STATE(double, angle)

protected:
    void onFixedUpdate() override {
        if (!phase->startsWith(*stateToStop)) angle = std::fmod(angle + rotationSpeed * Time::kFixedStep, 360);
    }
};

}  // namespace solvira
