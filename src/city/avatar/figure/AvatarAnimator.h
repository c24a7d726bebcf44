#pragma once

#include "city/avatar/figure/AvatarFigure.h"
#include "engine/Component.h"

namespace solvira {

/// Runs a figure's animation on game time, so that it stops with the game.
class AvatarAnimator : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AvatarFigure, figure)

protected:
    void onUpdate(double delta) override {
        if (figure) figure->advance(delta);
    }
};

}  // namespace solvira
