/*
 * Reads looping movements from a JSON table and works out the joint values and arrow for a given
 * time. The readers refuse a step without a positive length and a movement without steps, and `at`
 * relies on both: it divides by a step's seconds and takes the last step.
 */
#include "city/exercises/Movement.h"

#include <cmath>
#include <numbers>

#include "engine/Table.h"

namespace solvira {

namespace {

Joints between(const Joints& from, const Joints& to, double share) {
    Joints joints;
    // A joint missing on one side counts as 0, so one that only the old pose lists eases back to
    // rest.
    for (const QString& name : from.keys() + to.keys())
        joints[name] = std::lerp(from.value(name), to.value(name), share);
    return joints;
}

}  // namespace

double easeInOut(double progress) {
    return (1 - std::cos(progress * std::numbers::pi)) / 2;
}

MovementStep MovementStep::read(const TableValue& row) {
    MovementStep step{.seconds = row["seconds"], .arrow = row.valueOr("arrow", QString())};
    if (step.seconds <= 0) row["seconds"].fail("must be above 0");
    for (const QString& name : row["joints"].keys()) step.joints[name] = row["joints"].field(name);
    return step;
}

Movement Movement::read(const TableValue& row) {
    Movement movement{row["view"], row["steps"].list<MovementStep>()};
    if (movement.steps.empty()) row["steps"].fail("must not be empty");
    return movement;
}

Movement::Moment Movement::at(double seconds) const {
    double period = 0;
    for (const MovementStep& step : steps) period += step.seconds;

    Joints from = seconds < period ? Joints() : steps.back().joints;
    // With steps of 2 and 3 seconds, time 6 leaves 1: halfway through the first step, an eased
    // share of 0.5, coming from the last step's pose.
    double left = std::fmod(seconds, period);
    for (const MovementStep& step : steps) {
        if (left < step.seconds) return {between(from, step.joints, easeInOut(left / step.seconds)), step.arrow};
        left -= step.seconds;
        from = step.joints;
    }
    // Rounding in the subtractions can leave a remainder that no step takes; the last pose then
    // holds, without an arrow.
    return {from, {}};
}

Movements::Movements() {
    const TableValue file = TableValue::load("exercises/movements.json");
    for (const QString& name : file.keys()) byName[name] = Movement::read(file.field(name));
}

}  // namespace solvira
