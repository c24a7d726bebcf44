#pragma once

#include <QObject>
#include <map>

#include "platform/ScheduledNotifications.h"

namespace solvira {

/// Shows notifications through the desktop's notification daemon. The bus is not touched until one falls due.
class DBusNotifications : public QObject, public ScheduledNotifications {
    Q_OBJECT

public:
    explicit DBusNotifications(QString path) : ScheduledNotifications(std::move(path)) {}

    void cancelAllDisplayed() override;
    std::optional<QString> lastIntentData() const override { return lastIntentData_; }

private:
    void display(const Notification& notification, const NotificationChannel& channel) override;
    Q_SLOT void onActionInvoked(uint id);

    std::map<uint, QString> intentDataOfDisplayed_;
    std::optional<QString> lastIntentData_;
    bool listening_ = false;
};

}  // namespace solvira
