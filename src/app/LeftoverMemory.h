#pragma once

#include <QTimer>

#include "engine/Event.h"
#include "engine/stage/KeptTypes.h"

namespace solvira {

/// Gives back the memory that a scene leaves behind once the next one has been drawn: the renderings of pictures that
/// no longer show, the compiled components and script objects that nothing uses (but the types that scene after scene
/// uses), and the heap's free pages. Each step is an event of its own, so that a frame waits for one step at most.
class LeftoverMemory {
public:
    LeftoverMemory();

private:
    void runStep();

    KeptTypes keptTypes_;
    QTimer nextStep_;
    /// The step to run next, from 1; 0 when none is due.
    size_t next_ = 0;
    bool awaitingFrame_ = false;
    Subscription sceneLoaded_;
};

}  // namespace solvira
