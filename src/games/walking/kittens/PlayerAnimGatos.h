#pragma once

#include "city/avatar/figure/AvatarFigure.h"
#include "engine/Component.h"

namespace solvira {

/// Swings the avatar's arm for each cookie that a kitten takes.
class PlayerAnimGatos : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AvatarFigure, playerAnim)

public:
    /// The throw has ended.
    static inline StaticEvent<> gatoBehaviour;

protected:
    void onAwake() override;
    void onEnable() override;

private:
    void ArremessarComida();
};

}  // namespace solvira
