#pragma once

#include "engine/Component.h"
#include "training/reminders/NotificationManager.h"

namespace solvira {

/// Renews the reminders when its scene starts, which keeps pushing the come-back reminder ahead.
class NotificationPermission : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onStart() override { startRoutine(NotificationManager::RenewNotifications()); }
};

}  // namespace solvira
