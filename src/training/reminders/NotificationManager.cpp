/*
 * Keeps the reminder settings in the preferences and turns them into two scheduled notifications.
 * RenewNotifications clears the old ones, waits a frame, registers the channels and passes on to
 * ContinueMessageRegistration, which works out the times. Channels have to be registered before
 * anything is sent, because SendNotification drops a text whose channel it cannot find.
 */
#include "training/reminders/NotificationManager.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Table.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "training/reminders/NotificacoesDesafiosSO.h"

namespace solvira::NotificationManager {
namespace {

using namespace std::chrono_literals;

/// Despite its name, 1 means that the reminders are on.
constexpr auto kOnKey = "NotificacaoDesativada";
constexpr auto kHourKey = "HoraNotificacao";
constexpr auto kMinuteKey = "MinutoNotificacao";
constexpr auto kDailyChannel = "lembrete_desafio";
constexpr auto kComeBackChannel = "muito_tempo_longe";
constexpr int kDefaultHour = 10;
constexpr int kDaysUntilComeBack = 6;

std::optional<NotificationChannel> channelWith(const QString& id) {
    for (const NotificationChannel& channel : service<Notifications>().channels()) {
        if (channel.id == id) return channel;
    }
    return std::nullopt;
}

/// An existing channel is left alone: the player may have switched it off.
void CreateNotifChannel(const QString& id, const QString& name, const QString& description) {
    if (channelWith(id)) return;
    service<Notifications>().registerChannel({id, name, description});
    logInfo("Channel " + name + " - " + id + " has bem registered.");
}

void SendNotification(const QString& channelId, const TextoNotificacao& text, const QDateTime& fireTime,
                      std::chrono::seconds repeatTime = 0s) {
    logInfo("Sending notifications.");
    const std::optional<NotificationChannel> channel = channelWith(channelId);
    // Either a missing channel or one that is switched off ends the call with a warning, and the
    // other reminder is still tried.
    if (!channel || !channel->enabled) {
        logWarning("Notification was not sent due to the lack of permission in channel (" + channelId + ")");
        return;
    }
    service<Notifications>().schedule(
        {channelId, text.titulo, text.mensagem, fireTime, repeatTime, "icon_small", "icone_desafios"});
}

}  // namespace

bool notificationsOn() {
    // With nothing stored, the reminders count as on.
    return service<Preferences>().getInt(kOnKey, 1) == 1;
}

void setNotificationsOn(bool on) {
    if (on != notificationsOn()) service<Preferences>().setInt(kOnKey, on ? 1 : 0);
}

QTime reminderTime() {
    const Preferences& preferences = service<Preferences>();
    const QTime stored(preferences.getInt(kHourKey, kDefaultHour), preferences.getInt(kMinuteKey));
    // Stored numbers that form no time, such as hour 25, fall back to 10:00 as a whole rather than
    // being corrected one by one.
    return stored.isValid() ? stored : QTime(kDefaultHour, 0);
}

void setReminderTime(QTime time) {
    service<Preferences>().setInt(kHourKey, time.hour());
    service<Preferences>().setInt(kMinuteKey, time.minute());
}

void CancelAllNotifications() {
    logInfo("Cancelling all notification.");
    service<Notifications>().cancelAllDisplayed();
    service<Notifications>().cancelAllScheduled();
}

Routine RenewNotifications() {
    // Cancelling comes before the check of the switch, so a renewal with the reminders off leaves
    // none scheduled.
    CancelAllNotifications();
    co_await nextFrame();
    logInfo(QString("Notification is On? %1").arg(notificationsOn() ? "True" : "False"));
    // The switch is read after the wait, so a change made during that frame still counts.
    if (!notificationsOn()) co_return;

    logInfo("Registering notification channels.");
    logInfo(QString("Channels found: %1").arg(service<Notifications>().channels().size()));
    CreateNotifChannel(kDailyChannel, "Desafio Diário", "Lembrete Desafio Diário");
    CreateNotifChannel(kComeBackChannel, "Volte a treinar o cerebro", "Volte a treinar o cerebro");
    ContinueMessageRegistration(true);
}

void ContinueMessageRegistration(bool granted) {
    if (!granted) {
        logError("Notification not allowed.");
        return;
    }
    const QDateTime now = service<Clock>().now();
    QDateTime fire(now.date(), reminderTime());
    // With a reminder at 10:00, a renewal at 09:00 fires today and one at 11:00 fires tomorrow.
    if (fire < now) fire = fire.addDays(1);

    const auto& notificacoes = table<NotificacoesDesafiosSO>();
    SendNotification(kDailyChannel, notificacoes.msgDesafioDiario(), fire, 24h);
    // If the daily reminder first fires on the 3rd, this one is set for the 9th at the same time.
    // A renewal before then cancels it and counts six days afresh.
    SendNotification(kComeBackChannel, notificacoes.msgDiasAusente(), fire.addDays(kDaysUntilComeBack));
}

}  // namespace solvira::NotificationManager
