/*
 * Highlights activity objects through two static events: `escolhe` carries a key and `indicar` a
 * screen half, and a listening object lights up if it matches. A timer that rearms itself drives
 * the first, a tap the second.
 */
#include "city/house/KeyObj2.h"

#include "engine/Random.h"
#include "engine/World.h"

namespace solvira {

void ControlAnim::press(double y, int screenHeight) {
    if (pause) return;
    tempo.reset();
    schedule();
    indicar(y < screenHeight / 2);
}

void ControlAnim::onStart() {
    if (pause) return;
    tempo.start();
    schedule();
}

void ControlAnim::schedule() {
    next_.stop();
    // Only the rest of the interval is waited: with 8 seconds set and 3 run before a pause, 5
    // remain once the stopwatch runs again.
    next_ = invokeAfter(std::max(0.0, tempoMax - tempo.seconds()), [this] {
        tempo.reset();
        escolhe(service<Random>().range(0, maximoObjs));
        schedule();
    });
}

void ControlAnim::setPaused(bool paused) {
    constexpr double kResumeDelay = 1;
    // This also drops a pending resume, so a second pause within the delay is not lifted by the
    // first one's end.
    cancelInvokes();
    pause = true;
    tempo.stop();
    if (!paused) {
        invokeAfter(kResumeDelay, [this] {
            pause = false;
            tempo.start();
            schedule();
        });
    }
}

void KeyObj2::onEnable() {
    HouseItem::onEnable();
    // The old value is kept, so an event for another key does not cut off a highlight that still
    // plays.
    listen(ControlAnim::escolhe, [this](int id) { highlighted = highlighted || id == keyID; });
    listen(ControlAnim::indicar, [this](bool upper) { highlighted = highlighted || upper == cima; });
}

void KeyObj2::press() {
    const auto describes = [](const KeyObj2* object) { return *object->descricaoGame; };
    if (pause || std::ranges::any_of(world().findAll<KeyObj2>(), describes)) return;
    descricaoGame = true;
    somKeyItem(som);
}

}  // namespace solvira
