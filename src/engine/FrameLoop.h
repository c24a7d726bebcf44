#pragma once

#include <QAbstractAnimation>
#include <QBasicTimer>
#include <functional>

#include "engine/Event.h"

namespace solvira {

/// The real time that the frame loop reads while it rests, and the alarm that ends a rest: the device's, unless the
/// driver's virtual time stands in for it.
class RestClock {
public:
    virtual ~RestClock() = default;
    /// Milliseconds from a fixed point; they never go back. A rest keeps its frames on the whole seconds of this count.
    virtual qint64 milliseconds() const = 0;
    /// Calls `ring` once, `delay` milliseconds from now, in place of any alarm set before.
    virtual void setAlarm(qint64 delay, std::function<void()> ring) = 0;
    virtual void cancelAlarm() = 0;
};

/// Lets the object's timers ring without ending a rest of the frame loop: for one whose timers change nothing that a
/// component reads, such as a write of a file.
void restThroughTimersOf(QObject& object);
/// Lets calls queued to the object, from another thread say, be made without ending a rest: for one whose calls change
/// nothing that a component reads, or ask for frames themselves where they do.
void restThroughCallsTo(QObject& object);

/// Steps the world on Qt's animation clock, so that components and QML animations keep one time, real or virtual.
///
/// While the world needs no frames the loop rests: it stops, so that Qt's clock stops too unless an animation runs, and
/// the world takes one frame a second, on the whole second, or as soon as a routine that waits for time goes on. An
/// event from outside (input, a timer, a queued call, a socket) or anything that asks for frames wakes it; time then
/// catches up at once, and frames run for a short while, so that components that only look for what events change see
/// the change.
class FrameLoop : public QAbstractAnimation {
public:
    /// Rests on the device's clock when `clock` is null.
    explicit FrameLoop(RestClock* clock = nullptr);
    ~FrameLoop() override;
    Q_DISABLE_COPY_MOVE(FrameLoop)

    int duration() const override { return -1; }

    /// Starts stepping the world.
    void begin();
    /// Stops for good.
    void end();

    bool isResting() const { return resting_; }
    /// Ends a rest; frames follow from the next tick of Qt's clock.
    void wake();

protected:
    void updateCurrentTime(int milliseconds) override;
    void updateState(State newState, State oldState) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    /// Counts on the system's steady clock, which the toolkit's timers follow too.
    class DeviceClock : public QObject, public RestClock {
    public:
        qint64 milliseconds() const override;
        void setAlarm(qint64 delay, std::function<void()> ring) override;
        void cancelAlarm() override { alarm_.stop(); }

    protected:
        void timerEvent(QTimerEvent* event) override;

    private:
        QBasicTimer alarm_;
        std::function<void()> ring_;
    };

    /// Rests if nothing needs frames soon, and sets the alarm for the next frame of the rest. Time has been counted up
    /// to `steppedTo` on the rest's clock.
    bool mayRest(qint64 steppedTo);
    void rest(qint64 steppedTo);
    /// Moves time on by the part of the rest that has gone by.
    void catchUp();
    void followWhileResting(bool resting);
    /// A frame in the middle of a rest.
    void restingFrame();
    /// The rest's alarm: a frame of the rest, or the frame of a wait's end when the loop has woken since.
    void alarmRang();
    /// Whether a timer that ends no rest has rung so close before the rest's frame of the second that the frame can
    /// be taken in the same wake.
    bool mayTakeTheSecondsFrameNow(const QObject* receiver, const QEvent* event) const;
    bool comesFromOutside(const QObject* receiver, const QEvent* event) const;
    /// The event and its receiver, in words.
    static QString describe(const QObject* receiver, const QEvent* event);

    DeviceClock deviceClock_;
    RestClock* clock_;
    Subscription scaleChange_;
    int previous_ = 0;
    qint64 restedAt_ = 0;
    /// When the rest's next frame of the second is due, on the rest's clock; negative while none is.
    qint64 secondsFrameAt_ = -1;
    /// When the last rest ended, until the frame that follows it; otherwise negative.
    qint64 wokeAt_ = -1;
    /// Whether the alarm set last is for the end of a routine's wait.
    bool alarmEndsAWait_ = false;
    bool stepping_ = false;
    bool resting_ = false;
};

}  // namespace solvira
