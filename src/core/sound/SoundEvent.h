#pragma once

#include "engine/Event.h"

namespace solvira {

/// A feature's sound notification: `static inline SoundEvent somGato;`, then `somGato(8)`. The sound bus plays that
/// entry of the scene's effect table, and anyone else may subscribe as to any event.
class SoundEvent : public StaticEvent<int> {
public:
    /// Raised along with every sound notification; the bus listens here, so it need not know the features.
    static inline StaticEvent<int> any;

    void operator()(int soundId) const {
        any(soundId);
        StaticEvent::operator()(soundId);
    }
};

}  // namespace solvira
