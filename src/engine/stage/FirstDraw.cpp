#include "engine/stage/FirstDraw.h"

namespace solvira {

void FirstDraw::onStart() {
    startRoutine(waitForTheDrawing());
}

Routine FirstDraw::waitForTheDrawing() {
    // Two frames: the scene has then been drawn, whether the loop draws or steps first.
    co_await nextFrame();
    co_await nextFrame();
    done = true;
}

}  // namespace solvira
