/*
 * Loads the track's measures and obstacle kinds from race/track.json, and refuses an empty
 * obstacle list.
 */
#include "games/puzzles/race/rules/CorridaTrack.h"

#include "engine/Table.h"

namespace solvira {

ObstacleTemplate ObstacleTemplate::read(const TableValue& row) {
    return {row["picture"], row.valueOr("hitUp", false)};
}

CorridaTrack::CorridaTrack() {
    const TableValue file = TableValue::load("race/track.json");
    start_x = file["start_x"];
    end_x = file["end_x"];
    reach = file["reach"];
    obstacles = file["obstacles"].list<ObstacleTemplate>();
    if (obstacles.empty()) file["obstacles"].fail("must hold an obstacle");
    finishLine = file["finishLine"].as<ObstacleTemplate>();
    // `read` leaves this mark false, and without it `CorridaObstacle` would not end the lap.
    finishLine.finishLine = true;
}

}  // namespace solvira
