/*
 * Replays the level's stored solution on the player's own board, and keeps the interrupted game's
 * placement until restartScene gives it back.
 */
#include "games/puzzles/garden/DicaSoko.h"

namespace solvira {
namespace {

constexpr double kSecondsBeforeReplay = 1.5;
constexpr double kSecondsToReadArrow = 0.4;
constexpr double kSecondsPerShownStep = 0.45;

}  // namespace

void DicaSoko::TaskOnClick() {
    // Only the first click saves: one during the replay would store a demonstrated placement over
    // the player's.
    if (!playersGame_) playersGame_ = player->placement();
    fundoDicas = true;
    stopAllRoutines();
    startRoutine(replay());
}

Routine DicaSoko::replay() {
    const GardenLevel& level = player->level();
    player->demonstrateFrom(level.start);
    indicadorUI = WalkAxes::None;
    stepsShown = 0;
    stepsInAll = static_cast<int>(level.solution.size());
    co_await seconds(kSecondsBeforeReplay);

    for (const QPoint step : level.solution) {
        indicadorUI = WalkAxes::directionOf(step);
        stepsShown += 1;
        co_await seconds(kSecondsToReadArrow);
        player->walk(indicadorUI);
        // walk does not wait for a step under way. At the default 3 cells a second a step takes
        // about 0.33 s, so it lands within this pause.
        co_await seconds(kSecondsPerShownStep);
    }
    indicadorUI = WalkAxes::None;
}

void DicaSoko::restartScene() {
    if (!playersGame_) return;
    stopAllRoutines();
    player->restore(*playersGame_);
    playersGame_.reset();
    indicadorUI = WalkAxes::None;
    fundoDicas = false;
}

}  // namespace solvira
