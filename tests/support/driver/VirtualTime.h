#pragma once

#include <QAbstractAnimation>
#include <QAnimationDriver>

#include "engine/FrameLoop.h"

namespace solvira {

/// Replaces Qt's animation clock with one that moves only when it is told to, and is the clock that the frame loop
/// rests on.
class VirtualTime : public QAnimationDriver, public RestClock {
public:
    VirtualTime();

    qint64 elapsed() const override { return elapsed_; }

    /// Advances the frame loop and every animation, then delivers the events that this caused.
    void step(int milliseconds);

    static void deliverEvents();

    qint64 milliseconds() const override { return total_; }
    void setAlarm(qint64 delay, std::function<void()> ring) override;
    void cancelAlarm() override { ring_ = {}; }

protected:
    void start() override;

private:
    /// Runs for as long as the clock, so that Qt's clock never leaves it. With nothing but pauses and QML timers to
    /// run, Qt would time them by a timer of the device.
    class Endless : public QAbstractAnimation {
    public:
        int duration() const override { return -1; }

    protected:
        void updateCurrentTime(int) override {}
    };

    Endless endless_;
    /// Since Qt's clock last started.
    qint64 elapsed_ = 0;
    qint64 total_ = 0;
    qint64 alarmAt_ = 0;
    std::function<void()> ring_;
};

}  // namespace solvira
