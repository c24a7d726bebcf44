#pragma once

#include "engine/Component.h"

namespace solvira {

/// Lets an animation freeze itself: it binds its speed, or `paused`, to `speed`.
class PauseAnimation : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(double, speed, 1)

public:
    Q_INVOKABLE void PauseAnim() { speed = 0; }
};

}  // namespace solvira
