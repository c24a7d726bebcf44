#include "engine/stage/FirstDraw.h"

#include <QQuickWindow>

#include "engine/stage/Stage.h"

namespace solvira {

void FirstDraw::onStart() {
    // The scene is on the stage by now, so the next frame put on the screen shows it. Queued, so that what waits for
    // the frame comes after the drawing, not inside it.
    connect(
        &service<Stage>().window(), &QQuickWindow::frameSwapped, this,
        [this] {
            drawn_ = true;
            finishIfDue();
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    startRoutine(stepTwice());
}

Routine FirstDraw::stepTwice() {
    // On a slow machine the loop may step the world more than once before it draws, and it may draw first.
    co_await nextFrame();
    co_await nextFrame();
    stepped_ = true;
    finishIfDue();
}

void FirstDraw::finishIfDue() {
    if (drawn_ && stepped_) done = true;
}

}  // namespace solvira
