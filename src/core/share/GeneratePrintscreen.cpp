/*
 * Serves screenshot requests made through a shared flag: an update sees the flag, a routine
 * captures and saves, then the flag is cleared.
 */
#include "core/share/GeneratePrintscreen.h"

#include "platform/Files.h"
#include "platform/Pictures.h"

namespace solvira {

QString GeneratePrintscreen::filePath() {
    return service<Files>().path("FotoSolvira.png");
}

void GeneratePrintscreen::onUpdate(double) {
    // The flag stays set during the capture, so this repeats each frame; generate() ignores the
    // repeats.
    if (*picture) generate();
}

void GeneratePrintscreen::onDestroy() {
    // A request must not outlive its scene and photograph the next one.
    if (std::exchange(*picture, false)) *succeeded = false;
}

void GeneratePrintscreen::generate() {
    if (!takingPicture.isRunning()) takingPicture = startRoutine(capture());
}

Routine GeneratePrintscreen::capture() {
    co_await nextFrame();
    const QImage image = takeScreenshot(camera ? *camera.get() : *item());
    *succeeded = !image.isNull() && savePng(image, filePath());
    *picture = false;
    // Raised last, so listeners already find the result stored and the request cleared.
    OnPrintScreenFinished();
}

}  // namespace solvira
