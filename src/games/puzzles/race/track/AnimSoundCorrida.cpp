/*
 * Plays one of the listed recordings at random, and stays silent while the list is empty.
 */
#include "games/puzzles/race/track/AnimSoundCorrida.h"

#include "engine/App.h"
#include "engine/Random.h"
#include "platform/Audio.h"

namespace solvira {

void AnimSoundCorrida::animSound() const {
    if (!audioSource->isEmpty()) service<Audio>().playEffect(service<Random>().pick(*audioSource));
}

}  // namespace solvira
