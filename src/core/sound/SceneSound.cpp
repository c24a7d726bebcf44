/*
 * Forwards a scene's sound settings once, on awakening, and later its effect requests, to the
 * persistent MusicContinues instance.
 */
#include "core/sound/SceneSound.h"

#include "core/sound/MusicContinues.h"
#include "engine/stage/Scenes.h"

namespace solvira {

void SceneSound::onAwake() {
    MusicContinues::instance().arrive(scenes().activeName(), music, volume, effects);
}

void SceneSound::play(int soundId) {
    MusicContinues::instance().sfxHandler->PickUpSound(soundId);
}

}  // namespace solvira
