/*
 * Sends notifications that fall due to the desktop's daemon and remembers the data that each one
 * carries. display sends without waiting and files the data under the id that the daemon answers
 * with; a click brings that id back to onActionInvoked, which leaves the data for lastIntentData
 * and raises the windows. cancelAllDisplayed closes what has been filed and forgets it.
 */
#include "platform/desktop/DBusNotifications.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QWindow>

#include "engine/Content.h"
#include "engine/Log.h"

namespace solvira {
namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr uint kReplacesNothing = 0;
constexpr int kDefaultTimeout = -1;

// The daemon's interface bears the same name as its service, hence kService twice. The call is
// asynchronous, so a slow daemon does not hold up a frame.
QDBusPendingCall callDaemon(const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kService, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

QString iconAddress(const QString& name) {
    return name.isEmpty() ? QString() : QUrl::fromLocalFile(contentPath("platform/art/" + name + ".svg")).toString();
}

/// The daemon knows low (0), normal (1) and critical (2).
uchar urgency(const NotificationChannel& channel) {
    if (channel.importance >= 5) return 2;
    return channel.importance >= 3 ? 1 : 0;
}

}  // namespace

void DBusNotifications::display(const Notification& notification, const NotificationChannel& channel) {
    // Connects at the first notification only, and before it is sent, so that a click on it is
    // heard.
    if (!std::exchange(listening_, true)) {
        QDBusConnection::sessionBus().connect(kService, kPath, kService, "ActionInvoked", this,
                                              SLOT(onActionInvoked(uint)));
    }
    const QStringList actions{"default", "Solvira"};
    // The wrapped uchar travels as a D-Bus byte, the type that this hint needs; a plain int would
    // travel as a 32-bit number.
    QVariantMap hints{{"urgency", QVariant::fromValue(urgency(channel))}, {"desktop-entry", "solvira"}};
    if (!notification.largeIcon.isEmpty()) hints["image-path"] = iconAddress(notification.largeIcon);
    const QDBusPendingCall call =
        callDaemon("Notify", {"Solvira", kReplacesNothing, iconAddress(notification.smallIcon), notification.title,
                              notification.text, actions, hints, kDefaultTimeout});

    const auto warn = [](const QDBusError& error) { logWarning("A notification was not shown: " + error.message()); };
    if (call.isError()) return warn(call.error());
    // Copies the data into the handler, as the reference to the notification may be gone when the
    // answer comes.
    connect(new QDBusPendingCallWatcher(call, this), &QDBusPendingCallWatcher::finished, this,
            [this, warn, intentData = notification.intentData](QDBusPendingCallWatcher* watcher) {
                watcher->deleteLater();
                const QDBusPendingReply<uint> id = *watcher;
                if (id.isError()) return warn(id.error());
                intentDataOfDisplayed_[id.value()] = intentData;
            });
}

void DBusNotifications::cancelAllDisplayed() {
    // Empties the map before the calls, so a late click on a notification being closed finds
    // nothing.
    for (const auto& displayed : std::exchange(intentDataOfDisplayed_, {})) {
        callDaemon("CloseNotification", {displayed.first});
    }
}

void DBusNotifications::onActionInvoked(uint id) {
    const auto displayed = intentDataOfDisplayed_.find(id);
    // The daemon's signal also reports clicks on other programs' notifications; their ids are
    // passed over here.
    if (displayed == intentDataOfDisplayed_.end()) return;
    lastIntentData_ = displayed->second;
    for (QWindow* window : QGuiApplication::topLevelWindows()) window->requestActivate();
}

}  // namespace solvira
