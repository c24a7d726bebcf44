/*
 * Links the settings fields to the stored reminder switch and time. Typed texts are checked,
 * stored and read back, and a change that affects the schedule starts a renewal.
 */
#include "training/reminders/NotificationSettings.h"

#include "training/reminders/NotificationManager.h"

namespace solvira {
namespace {

/// Not valid unless both texts are whole numbers within a day.
QTime timeOfDay(const QString& hourText, const QString& minuteText) {
    bool hasHour = false;
    bool hasMinute = false;
    const QTime time(hourText.toInt(&hasHour), minuteText.toInt(&hasMinute));
    // A failed toInt yields 0, so without the flags an empty field would pass as 00. An hour of 24
    // converts but makes the QTime invalid.
    return hasHour && hasMinute ? time : QTime();
}

}  // namespace

void NotificationSettings::onEnable() {
    toggle = NotificationManager::notificationsOn();
    refused = false;
    LoadHoursMinuts();
}

void NotificationSettings::LoadHoursMinuts() {
    const QTime time = NotificationManager::reminderTime();
    hNotif = time.toString("HH");
    mNotif = time.toString("mm");
    savedTime = time.toString("HH:mm");
}

void NotificationSettings::ToogleChanged(bool on) {
    toggle = on;
    NotificationManager::setNotificationsOn(on);
    // Switching off renews as well, since the renewal is what cancels the scheduled reminders.
    renew();
}

void NotificationSettings::SaveHoursMinuts() {
    const QTime time = timeOfDay(hNotif, mNotif);
    refused = !time.isValid();
    if (time.isValid() && time != NotificationManager::reminderTime()) {
        NotificationManager::setReminderTime(time);
        if (NotificationManager::notificationsOn()) renew();
    }
    // Reading back restores the old time after a refusal and turns an accepted "7" into "07".
    LoadHoursMinuts();
}

void NotificationSettings::renew() {
    // Two renewals waiting for the same frame would schedule everything twice.
    renewal_.stop();
    renewal_ = startRoutine(NotificationManager::RenewNotifications());
}

}  // namespace solvira
