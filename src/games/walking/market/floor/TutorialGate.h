#pragma once

#include "engine/App.h"

namespace solvira {

/// How the store's tutorial holds back taps on the floor and the shelves. Both flags end with the store scene.
struct TutorialGate {
    static inline Static<bool> tutorialAtivo{false};
    /// Set by a skip, whose tap must not walk, and while the checkout box shows.
    static inline Static<bool> pularAtivo{false};

    static bool refusesTaps() { return *tutorialAtivo && *pularAtivo; }
};

}  // namespace solvira
