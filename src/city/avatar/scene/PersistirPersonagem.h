#pragma once

#include "engine/Component.h"

namespace solvira {

/// Copies the player's look into the save when its scene ends.
class PersistirPersonagem : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onDestroy() override;
};

}  // namespace solvira
