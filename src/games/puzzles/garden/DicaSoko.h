#pragma once

#include <optional>

#include "games/puzzles/garden/GridMove.h"

namespace solvira {

/// The hint: plays the shortest solution from the level's start, then puts the player's game back as it was.
class DicaSoko : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::GridMove, player)
    /// The replay has the board.
    STATE(bool, fundoDicas)
    /// The direction of the step being shown.
    STATE(solvira::WalkAxes::Direction, indicadorUI, WalkAxes::None)
    STATE(int, stepsShown)
    STATE(int, stepsInAll)

public:
    /// Starts the replay, or starts it over.
    Q_INVOKABLE void TaskOnClick();
    /// Ends the replay.
    Q_INVOKABLE void restartScene();

private:
    Routine replay();

    std::optional<GardenPlacement> playersGame_;
};

}  // namespace solvira
