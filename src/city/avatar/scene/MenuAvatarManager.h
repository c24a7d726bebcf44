#pragma once

#include "city/avatar/look/AvatarManagerV2.h"

namespace solvira {

/// Dresses the menu head in the player's look and chooses its face.
class MenuAvatarManager : public solvira::AvatarManagerV2 {
    Q_OBJECT
    QML_ELEMENT
    /// A sad face; it wins over `feliz`.
    STATE(bool, fail)
    STATE(bool, feliz)
    Q_PROPERTY(solvira::AvatarFigure::Mood rosto READ rosto NOTIFY rostoChanged)

public:
    MenuAvatarManager() {
        preset = AvatarFigure::Player;
        connect(this, &MenuAvatarManager::failChanged, this, &MenuAvatarManager::rostoChanged);
        connect(this, &MenuAvatarManager::felizChanged, this, &MenuAvatarManager::rostoChanged);
    }

    AvatarFigure::Mood rosto() const {
        if (fail) return AvatarFigure::Sad;
        return feliz ? AvatarFigure::Happy : AvatarFigure::Calm;
    }
    Q_SIGNAL void rostoChanged();
};

}  // namespace solvira
