#pragma once

#include <QtGlobal>
#include <algorithm>

#include "engine/Time.h"

namespace solvira {

/// Counts the fixed steps in which something held, as a loop that takes every frame counts them, though the loop rests
/// between them: the step after a rest stands for the steps that the rest left out, and those count as things stood
/// before it. Fed by a component's fixed step.
class StepTally {
public:
    /// This fixed step, at this game time, and whether it counts.
    void step(double now, bool counts) {
        if (!stepped_) {
            seconds_ += counts ? Time::kFixedStep : 0;
        } else {
            const double gap = now - lastAt_;
            seconds_ +=
                (counted_ ? std::max(0.0, gap - Time::kFixedStep) : 0) + (counts ? std::min(gap, Time::kFixedStep) : 0);
        }
        stepped_ = true;
        lastAt_ = now;
        counted_ = counts;
    }

    bool hasStepped() const { return stepped_; }
    int steps() const { return qRound(seconds_ / Time::kFixedStep); }
    /// The game time of the step at which this many will have been counted, if every step from the last counts.
    double timeOfStep(int steps) const { return lastAt_ + (steps - this->steps()) * Time::kFixedStep; }

    /// The steps' seconds added up step by step, to the last bit that such a sum had.
    static double secondsOf(int steps) {
        double sum = 0;
        for (int step = 0; step < steps; ++step) sum += Time::kFixedStep;
        return sum;
    }

private:
    double seconds_ = 0;
    double lastAt_ = 0;
    bool stepped_ = false;
    bool counted_ = false;
};

}  // namespace solvira
