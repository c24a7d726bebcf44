#pragma once

#include <QDateTime>

namespace solvira {

/// The calendar: the device's local time, until someone sets it.
class Clock {
public:
    QDateTime now() const { return setTo_.isValid() ? setTo_.addMSecs(sinceSet_) : QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }

    /// From here on the clock follows the frame loop instead of the device.
    void set(const QDateTime& time) {
        setTo_ = time;
        sinceSet_ = 0;
    }

    /// Called by the frame loop.
    void advance(qint64 milliseconds) { sinceSet_ += milliseconds; }

private:
    QDateTime setTo_;
    qint64 sinceSet_ = 0;
};

}  // namespace solvira
