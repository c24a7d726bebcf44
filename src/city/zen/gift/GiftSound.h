#pragma once

#include "engine/App.h"
#include "platform/Audio.h"

namespace solvira {

/// Goes around the effects bus, because a gift opens in scenes whose effect tables do not know it.
inline void playGiftSound() {
    service<Audio>().playEffect("zen/sound/gift");
}

}  // namespace solvira
