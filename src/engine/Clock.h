#pragma once

#include <QDateTime>
#include <functional>

namespace solvira {

/// The calendar: the device's local time, until someone sets it.
class Clock {
public:
    QDateTime now() const {
        if (!setTo_.isValid()) return QDateTime::currentDateTime();
        if (catchUp_) catchUp_();
        return setTo_.addMSecs(sinceSet_);
    }
    QDate today() const { return now().date(); }

    /// From here on the clock follows the frame loop instead of the device.
    void set(const QDateTime& time) {
        setTo_ = time;
        sinceSet_ = 0;
    }

    /// Called by the frame loop.
    void advance(qint64 milliseconds) { sinceSet_ += milliseconds; }
    /// Set by the frame loop while it rests: reading the time then first brings it up to date.
    void setCatchUp(std::function<void()> catchUp) { catchUp_ = std::move(catchUp); }

private:
    std::function<void()> catchUp_;
    QDateTime setTo_;
    qint64 sinceSet_ = 0;
};

}  // namespace solvira
