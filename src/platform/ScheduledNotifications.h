#pragma once

#include "engine/Event.h"
#include "platform/Notifications.h"

namespace solvira {

/// Keeps channels and schedule in a file and watches the calendar clock; a subclass puts notifications on screen.
class ScheduledNotifications : public Notifications {
public:
    explicit ScheduledNotifications(QString path);

    void registerChannel(const NotificationChannel& channel) override;
    std::vector<NotificationChannel> channels() const override { return channels_; }
    void schedule(const Notification& notification) override;
    std::vector<Notification> scheduled() const override { return scheduled_; }
    void cancelAllScheduled() override;

private:
    virtual void display(const Notification& notification, const NotificationChannel& channel) = 0;

    void onFrame();
    void deliver(Notification notification, const QDateTime& now);
    void store() const;

    QString path_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
    double nextCheck_ = 0;
    Subscription frames_;
};

}  // namespace solvira
