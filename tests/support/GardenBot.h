#pragma once

#include <QString>

namespace solvira {

class Driver;

/// Plays the garden level on stage through its direction pad, at an older player's pace.
class GardenBot {
public:
    explicit GardenBot(Driver& driver) : driver_(driver) {}

    /// Takes the steps, given as the letters LURD in either case, and reads what the guide says on the way.
    void walk(const QString& letters);
    /// The letters of the level's shortest solution.
    QString solution() const;
    /// Wins the level from its start; on level 1 that follows the tutorial.
    void solve() { walk(solution()); }
    /// Walks to and fro until the steps run out.
    void wander();

private:
    void readGuide();

    Driver& driver_;
};

}  // namespace solvira
