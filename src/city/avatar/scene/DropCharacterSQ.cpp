/*
 * Moves the offset in a straight line from -posInicial to 0 and clears the stored flag only on
 * landing, so a fall cut short is still due.
 */
#include "city/avatar/scene/DropCharacterSQ.h"

#include "platform/Preferences.h"

namespace solvira {
namespace {

constexpr auto kDropDueKey = "DropCharacterSQ";

}  // namespace

void DropCharacterSQ::onAwake() {
    // With nothing stored the value reads as 1, so the fall is due.
    if (service<Preferences>().getInt(kDropDueKey, 1) != 1 && !alwaysDrop) return;
    isInPlace = false;
    offset = -posInicial;
}

void DropCharacterSQ::onUpdate(double delta) {
    if (isInPlace) return;
    time_ += delta;
    if (time_ >= tempoPCair) {
        StopDropping();
    } else {
        // Halfway through the time, a posInicial of 1920 gives -960.
        offset = -posInicial * (1 - time_ / tempoPCair);
    }
}

void DropCharacterSQ::StopDropping() {
    offset = 0;
    isInPlace = true;
    service<Preferences>().setInt(kDropDueKey, 0);
    Q_EMIT landed();
}

}  // namespace solvira
