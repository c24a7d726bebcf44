#pragma once

#include "engine/Event.h"
#include "engine/Json.h"

#include <optional>
#include "platform/Notifications.h"

namespace solvira {

/// Keeps channels and schedule in a file and watches the calendar clock; a subclass puts notifications on screen.
class ScheduledNotifications : public Notifications {
public:
    explicit ScheduledNotifications(QString path);
    ~ScheduledNotifications() override;
    Q_DISABLE_COPY_MOVE(ScheduledNotifications)

    void registerChannel(const NotificationChannel& channel) override;
    std::vector<NotificationChannel> channels() const override { return channels_; }
    void schedule(const Notification& notification) override;
    std::vector<Notification> scheduled() const override { return scheduled_; }
    void cancelAllScheduled() override;

private:
    virtual void display(const Notification& notification, const NotificationChannel& channel) = 0;

    void onFrame();
    void deliver(Notification notification, const QDateTime& now);
    /// Writes the file a frame or more later, once for all the changes made meanwhile: a visit to the hub cancels and
    /// schedules again within the frames that first draw it.
    void storeSoon();
    void store();

    QString path_;
    /// What the file holds.
    Json stored_;
    /// The real time of the first change that the file lacks.
    std::optional<double> unstoredSince_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
    double nextCheck_ = 0;
    Subscription frames_;
};

}  // namespace solvira
