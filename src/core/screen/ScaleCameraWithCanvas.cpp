/*
 * Works out the camera size from the canvas on each late update, then copies the followed item's
 * position if following is on.
 */
#include "core/screen/ScaleCameraWithCanvas.h"

#include "engine/stage/Stage.h"

namespace solvira {

namespace {

constexpr int kTallRatio = 2;
constexpr int kSmallScreenHeight = 1000;
constexpr double kSmallScreenZoom = 2.7;

}  // namespace

double ScaleCameraWithCanvas::sizeFor(QSize screen) const {
    // Integer division: 1920 / 1080 gives 1 and keeps the default, while 2400 / 1080 gives 2. The
    // empty check also prevents dividing by zero.
    if (screen.isEmpty() || screen.height() / screen.width() < kTallRatio) return defaultCameraSize;
    // For a height of 2400 the defaults give 1920 * 6.81 / 2400 = 5.448.
    const double fitted = defaultResolution->height() * defaultCameraSize / screen.height();
    return screen.height() <= kSmallScreenHeight ? fitted / kSmallScreenZoom : fitted;
}

void ScaleCameraWithCanvas::onLateUpdate() {
    size = sizeFor(service<Stage>().canvas().size().toSize());
    if (seguirObj && objetoParaSeguir) position = objetoParaSeguir->position();
}

}  // namespace solvira
