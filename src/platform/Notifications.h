#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>
#include <vector>

namespace solvira {

/// A kind of notification that the player can switch off as a whole.
struct NotificationChannel {
    QString id;
    QString name;
    QString description;
    int importance = 3;  ///< From 1 (least) to 5 (urgent).
    bool enabled = true;

    bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
    QString channelId;
    QString title;
    QString text;
    QDateTime fireTime;
    std::chrono::seconds repeatInterval{0};  ///< Zero fires once.
    QString smallIcon = {};                  ///< Icons are named after their files in data/platform/art.
    QString largeIcon = {};
    QString intentData = {};
};

/// Local notifications. Channels and the schedule are kept across runs.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Adds the channel, or replaces the one with its id.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual std::vector<NotificationChannel> channels() const = 0;

    /// Schedules it; one whose channel is unknown or disabled when it falls due is not shown.
    virtual void schedule(const Notification& notification) = 0;
    virtual std::vector<Notification> scheduled() const = 0;
    virtual void cancelAllScheduled() = 0;
    virtual void cancelAllDisplayed() = 0;

    /// The intent data of the notification that last brought the player to the app.
    virtual std::optional<QString> lastIntentData() const = 0;
};

}  // namespace solvira
