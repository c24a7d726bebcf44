#pragma once

namespace solvira {

/// The player's profile.
struct PlayerData {
    int idade = 0;  ///< Estimated age; 0 until an age group is chosen.
    bool dirty = false;

    void SetAge(int newAge) {
        idade = newAge;
        dirty = true;
    }
};

}  // namespace solvira
