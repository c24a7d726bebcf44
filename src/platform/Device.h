#pragma once

#include "engine/text/Phrases.h"

namespace solvira {

/// What the system says about itself, and its screen saver.
class Device {
public:
    virtual ~Device() = default;

    /// Portuguese on a Portuguese system, English on any other.
    virtual Language language() const = 0;
    /// Keeps the screen from sleeping, or gives that back to the system's setting.
    virtual void keepScreenAwake(bool awake) = 0;
};

}  // namespace solvira
