#pragma once

#include <QString>

namespace solvira {

class Driver;
class Slips;

/// Plays the garden level on stage through its direction pad, at an older player's pace.
class GardenBot {
public:
    explicit GardenBot(Driver& driver, double secondsPerStep = 0.7)
        : driver_(driver), secondsPerStep_(secondsPerStep) {}

    /// Takes the steps, given as the letters LURD in either case, and reads what the guide says on the way.
    void walk(const QString& letters);
    /// The letters of the level's shortest solution.
    QString solution() const;
    /// Wins the level from its start; on level 1 that follows the tutorial.
    void solve() { walk(solution()); }
    /// Walks to and fro until the steps run out.
    void wander();
    /// Wins the level along its solution, but turns aside and back instead of the steps that `slips` calls wrong.
    void solveWithSlips(Slips& slips);

private:
    void readGuide();

    Driver& driver_;
    double secondsPerStep_;
};

}  // namespace solvira
