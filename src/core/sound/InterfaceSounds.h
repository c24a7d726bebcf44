#pragma once

#include "engine/Component.h"
#include "platform/Audio.h"
#include "ui/UiFeedback.h"

namespace solvira {

/// Gives the UI kit's controls their tap. It goes around the effects bus, so that it never cuts a game's own effect.
class InterfaceSounds : public Component {
protected:
    void onEnable() override {
        listen(UiFeedback::tapped, [] { service<Audio>().playEffect("core/sound/tap"); });
    }
};

}  // namespace solvira
