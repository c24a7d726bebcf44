#pragma once

#include "engine/Component.h"

namespace solvira {

/// Lets a figure fall into place the first time that one is shown on this device. The scene shifts the figure by
/// `offset`, and holds back its controls and colliders until `isInPlace`.
class DropCharacterSQ : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// How far above its place the fall starts, in pixels.
    STATE(double, posInicial, 1920)
    STATE(double, tempoPCair, 0.53)
    STATE(bool, alwaysDrop)
    STATE(bool, isInPlace, true)
    /// From `-posInicial` up to 0.
    STATE(double, offset)

Q_SIGNALS:
    void landed();

protected:
    void onAwake() override;
    void onUpdate(double delta) override;

private:
    void StopDropping();

    double time_ = 0;
};

}  // namespace solvira
