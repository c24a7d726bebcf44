#pragma once

#include "core/sound/SoundEvent.h"

namespace solvira {

/// The entries of the scene's effect table, after the two of the help.
struct OrigamiSounds {
    enum Id { Pin = 2, StepBack, Invalid, Reshuffle, Cut, MoreTime, Hit };

    static inline SoundEvent play;
};

}  // namespace solvira
