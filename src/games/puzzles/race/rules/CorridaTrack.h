#pragma once

#include <QString>
#include <vector>

namespace solvira {

class TableValue;

/// A kind of thing on the track.
struct ObstacleTemplate {
    QString picture;
    /// It hangs high, and is passed by ducking.
    bool hitUp = false;
    bool finishLine = false;

    static ObstacleTemplate read(const TableValue& row);
};

/// What comes down the track (race/track.json), in world units from the runner's line.
struct CorridaTrack {
    CorridaTrack();

    double start_x = 0;
    double end_x = 0;
    /// How far ahead of the runner's line an obstacle is met: there a jump must begin.
    double reach = 0;
    std::vector<ObstacleTemplate> obstacles;
    ObstacleTemplate finishLine;
};

}  // namespace solvira
