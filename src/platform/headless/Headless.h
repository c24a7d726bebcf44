#pragma once

#include <QStringList>
#include <vector>

#include "platform/Notifications.h"
#include "platform/Sharing.h"

namespace solvira {

/// The world outside a headless run, as `service<Headless>()`: what the game asked of it, and how it will answer.
struct Headless {
    /// The names of the effects heard and the music started, in order.
    QStringList sounds;
    /// The texts read aloud.
    QStringList narrations;
    QStringList openedLinks;
    std::vector<Share> shares;
    std::vector<Notification> displayedNotifications;
    bool screenKeptAwake = false;
    int runningCameras = 0;

    bool hasCamera = true;
    bool hasBrowser = true;
    /// The files that the player will pick, in order (an empty one cancels); when none is left the gallery opens.
    QStringList picturesToPick;
};

}  // namespace solvira
