#pragma once

namespace solvira {

/// An area of the hub that the player can unlock.
struct AreaData {
    bool unlocked = false;
    bool dirty = false;  ///< Not written to the file.

    void Unlock() { unlocked = dirty = true; }
};

}  // namespace solvira
