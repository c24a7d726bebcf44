/*
 * Carries one obstacle from `start_x` towards the runner in fixed steps, at a speed that follows
 * `OnUpdateSpeed`, and handles their meeting once.
 */
#include "games/puzzles/race/track/CorridaObstacle.h"

#include "engine/Table.h"
#include "engine/Time.h"
#include "games/puzzles/race/CorridaGameManager.h"
#include "games/puzzles/race/rules/CorridaTrack.h"

namespace solvira {
namespace {

constexpr double kFallSeconds = 0.35;

}  // namespace

CorridaObstacle::CorridaObstacle(const ObstacleTemplate& kind, double startSpeed) : speed(startSpeed) {
    picture = kind.picture;
    hitUp = kind.hitUp;
    finishLine = kind.finishLine;
    x = table<CorridaTrack>().start_x;
}

bool CorridaObstacle::isGone() const {
    return x < table<CorridaTrack>().end_x;
}

void CorridaObstacle::onEnable() {
    listen(CorridaGameManager::OnUpdateSpeed, &CorridaObstacle::updateSpeed);
}

void CorridaObstacle::onFixedUpdate() {
    x -= speed * Time::kFixedStep;
    // The fall advances by time, not distance, and stops at 1.
    if (hitPlayer) fall = std::min(1.0, fall + Time::kFixedStep / kFallSeconds);
    // The line is crossed rather than run into.
    if (!colidiuComPlayer && x <= (finishLine ? 0 : table<CorridaTrack>().reach)) meetRunner();
}

// The flag goes up before anyone is told, so later steps cannot report the same meeting again.
// With no time left on the clock the hit event is withheld, but the finish line still calls
// `lapFinish`.
void CorridaObstacle::meetRunner() {
    colidiuComPlayer = true;
    if (*TempoRelogio::tempoAtual > 0) OnPlayerHitObstacle(this, hitUp);
    if (CorridaGameManager* manager = CorridaGameManager::manager(); manager && finishLine) manager->lapFinish(true);
}

}  // namespace solvira
