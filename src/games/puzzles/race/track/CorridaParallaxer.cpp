/*
 * Moves a scenery layer in step with the runner's speed and wraps it round.
 */
#include "games/puzzles/race/track/CorridaParallaxer.h"

#include "engine/Time.h"

namespace solvira {

void CorridaParallaxer::onFixedUpdate() {
    // With a multiplier of 0.2, index -2 moves at 0.6 of the track's pace.
    const double depthFactor = parallaxSpeedMultiplier * parallaxIndex + 1;
    x -= Time::kFixedStep * multiplicadorVelocidade * player->currentSpeed * depthFactor;
    // Carrying the overshoot over avoids a jump at the wrap.
    if (x < minX) resetPosition(x - minX);
}

bool CorridaParallaxer::needsFrames() const {
    return player && player->currentSpeed * multiplicadorVelocidade != 0;
}

}  // namespace solvira
