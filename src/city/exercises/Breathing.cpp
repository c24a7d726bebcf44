/*
 * Maps a time to a point in a repeating breath: easing up, full, easing down.
 */
#include "city/exercises/Breathing.h"

#include <cmath>

#include "city/exercises/Movement.h"

namespace solvira {

Breathing::Moment Breathing::at(double seconds) const {
    // Mode 2 lasts 3 + 0 + 6 = 9 seconds, so 10 seconds falls 1 second into the next breath, a
    // third of the way through "inspira".
    const double time = std::fmod(seconds, inspira + segura + expira);
    if (time < inspira) return {"inspira", easeInOut(time / inspira)};
    // With segura at 0, as in the three modes below, this is never true.
    if (time < inspira + segura) return {"segura", 1};
    return {"expira", 1 - easeInOut((time - inspira - segura) / expira)};
}

std::optional<Breathing> Breathing::ofMode(int mode) {
    switch (mode) {
        case 1: return Breathing{.inspira = 4, .expira = 4};
        case 2: return Breathing{.inspira = 3, .expira = 6};
        case 3: return Breathing{.inspira = 4, .expira = 8};
        default: return std::nullopt;
    }
}

}  // namespace solvira
