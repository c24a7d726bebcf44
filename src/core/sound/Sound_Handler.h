#pragma once

#include <QStringList>

#include "engine/Component.h"

namespace solvira {

/// The sound-effect bus: plays the current scene's effects by number, one at a time.
class Sound_Handler : public Component {
public:
    /// The current scene's effect table: sound names by id.
    QStringList SFX;

    /// Plays an entry of the table, cutting the previous effect; an id without an entry is ignored.
    void PickUpSound(int id);

protected:
    void onEnable() override;
};

}  // namespace solvira
