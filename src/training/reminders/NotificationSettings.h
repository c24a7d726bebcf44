#pragma once

#include "engine/Component.h"

namespace solvira {

/// The reminder's switch and its time of day.
class NotificationSettings : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, toggle)
    /// The two fields, as typed.
    STATE(QString, hNotif)
    STATE(QString, mNotif)
    /// The stored time, as "HH:mm".
    STATE(QString, savedTime)
    /// The last time entered was not a time of day.
    STATE(bool, refused)

public:
    Q_INVOKABLE void ToogleChanged(bool on);
    /// Stores the time in the fields. One that is not a time of day is refused, and the old one stays.
    Q_INVOKABLE void SaveHoursMinuts();

protected:
    void onEnable() override;

private:
    void LoadHoursMinuts();
    void renew();

    RoutineHandle renewal_;
};

}  // namespace solvira
