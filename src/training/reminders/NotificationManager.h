#pragma once

#include <QTime>

#include "engine/Routine.h"

/// The two reminders: one every day at the player's hour, and one to come back after six days without a renewal.
namespace solvira::NotificationManager {

bool notificationsOn();
void setNotificationsOn(bool on);

/// The hour and minute of the daily reminder; 10:00 unless the player chose another.
QTime reminderTime();
void setReminderTime(QTime time);

void CancelAllNotifications();
/// Cancels everything and, a frame later, schedules both reminders if they are on.
Routine RenewNotifications();
/// Schedules both reminders, each unless its channel is switched off on the device.
void ContinueMessageRegistration(bool granted);

}  // namespace solvira::NotificationManager
