/*
 * Receives every SoundEvent through one shared event and looks its number up in the scene's table.
 */
#include "core/sound/Sound_Handler.h"

#include "core/sound/SoundEvent.h"
#include "platform/Audio.h"

namespace solvira {

void Sound_Handler::onEnable() {
    listen(SoundEvent::any, &Sound_Handler::PickUpSound);
}

void Sound_Handler::PickUpSound(int id) {
    // A negative or too large id gives an empty string.
    const QString clip = SFX.value(id);
    if (clip.isEmpty()) return;
    service<Audio>().stopEffects();
    service<Audio>().playEffect(clip);
}

}  // namespace solvira
