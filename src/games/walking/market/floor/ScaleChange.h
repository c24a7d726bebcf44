#pragma once

#include <algorithm>
#include <cmath>

#include "games/walking/grid/Walker.h"

namespace solvira {

/// Makes the shopper smaller towards the back of the store: `scaleMax` at height `posMax`, `scaleMin` at `posMin`.
class ScaleChange : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Walker, mover)
    STATE(double, scaleMax, 1)
    STATE(double, scaleMin, 1)
    STATE(double, posMax, 0)
    STATE(double, posMin, 1)
    STATE(double, playerScale, 1)

protected:
    void onStart() override { updateScale(); }
    void onFixedUpdate() override { updateScale(); }
    /// She only changes height while she walks, and her walk keeps the frames coming.
    bool needsFrames() const override { return false; }

private:
    double CalculoPos() const {
        return std::clamp((mover->position->y() - posMax) / std::abs(posMax - posMin), 0.0, 1.0);
    }
    void updateScale() { playerScale = std::lerp(*scaleMax, *scaleMin, CalculoPos()); }
};

}  // namespace solvira
