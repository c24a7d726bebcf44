#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/State.h"

class QQuickItem;

namespace solvira {

class World;

/// A piece of behaviour. Declared inside an Item, it is active while that item is on the stage and visible; made by
/// `World::addPersistent`, it is active until the game ends.
///
/// Steps, in order: onAwake (once), onEnable, onStart (once), then every frame onFixedUpdate, onUpdate, routines and
/// onLateUpdate; onDisable; onDestroy (once). Components take each step by `order`, then in the order of declaration.
class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int order MEMBER order_)
    STATE(QString, tag)

public:
    explicit Component(QObject* parent = nullptr);
    ~Component() override;

    /// A component that is switched off takes no steps and hears no events, but its routines go on.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    Q_SIGNAL void enabledChanged();

    /// Between onEnable and onDisable.
    bool isRunning() const { return running_; }

    /// The item that this component is declared in; null for a persistent one.
    QQuickItem* item() const;

    /// Runs a routine up to its first wait. It ends when the component's item is hidden or destroyed.
    RoutineHandle startRoutine(Routine routine);
    /// Like `startRoutine`, for a routine that changes nothing shown, such as one that sends: a resting loop takes one
    /// frame for each of its timed waits and rests on, rather than running for a while.
    RoutineHandle startRoutineQuietly(Routine routine);
    void stopAllRoutines();

    /// Calls once after a stretch of game time, hidden or not, unless the component is destroyed first.
    RoutineHandle invokeAfter(double delay, std::function<void()> call);
    RoutineHandle invokeRepeating(double delay, double interval, std::function<void()> call);
    /// Like `invokeAfter`, for a call that only brings what is shown up to date, such as a clock's seconds: a resting
    /// loop takes the one frame for it and rests on, rather than running for a while.
    RoutineHandle invokeQuietlyAfter(double delay, std::function<void()> call);
    void cancelInvokes();

    /// Adds a component that shares this one's item and ends with it.
    template <class T, class... Args>
    T* addComponent(Args&&... arguments) {
        T* added = std::make_unique<T>(std::forward<Args>(arguments)...).release();
        adopt(added);
        return added;
    }

    /// Runs the disable and destroy steps now, and deletes a component that C++ made.
    void destroy();

protected:
    /// Listens until the component is disabled; call it from onEnable. Takes a callable or a method of this object.
    template <class AnyEvent, class Listener>
    void listen(AnyEvent& event, Listener listener) {
        subscriptions_.push_back(event.subscribe(std::move(listener)));
    }
    template <class AnyEvent, class Result, class Self, class... Args>
    void listen(AnyEvent& event, Result (Self::*method)(Args...)) {
        listen(event, [self = static_cast<Self*>(this), method](Args... arguments) {
            if constexpr (std::is_same_v<Result, Routine>) {
                self->startRoutine((self->*method)(arguments...));
            } else {
                (self->*method)(arguments...);
            }
        });
    }

    /// Lower goes first; 0 by default. Set it in the constructor or, as `order`, in the scene.
    void setOrder(int order) { order_ = order; }

    virtual void onAwake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    /// Every Time::kFixedStep of game time.
    virtual void onFixedUpdate() { ownSteps_ &= ~kOwnFixedStep; }
    /// `delta` is the frame's game time: 0 while the time scale is 0.
    virtual void onUpdate([[maybe_unused]] double delta) { ownSteps_ &= ~kOwnUpdate; }
    virtual void onLateUpdate() { ownSteps_ &= ~kOwnLateStep; }

    /// Whether the frame loop must keep running for this component while it runs. By default, while it takes a step of
    /// its own. A component whose steps only look for what events change answers false: after every event from outside
    /// the loop runs for a while, and while it rests it keeps one frame a second. One that adds up the `delta` of its
    /// steps answers true while it counts, as a rest hands its time over in one step, or none. No fixed step is taken
    /// while game time stands, so one that comes on then waits for time to run to learn whether it has a fixed step.
    virtual bool needsFrames() const;
    virtual void onDisable() {}
    /// Only for a component that awoke.
    virtual void onDestroy() {}
    virtual void onFocusChanged([[maybe_unused]] bool hasFocus) {}
    /// The game is closing; the disable and destroy steps follow.
    virtual void onQuit() {}

    void classBegin() override;
    void componentComplete() override;

private:
    friend class World;

    void adopt(Component* added);
    bool owns(const RunningRoutine* routine) const;
    void join();
    bool shouldBeActive() const;
    void refresh();
    void stopRunning();
    void finish();

    World* world_ = nullptr;
    QPointer<QObject> item_;
    std::vector<Subscription> subscriptions_;
    std::vector<RoutineHandle> routines_;
    std::vector<RoutineHandle> invokes_;
    static constexpr unsigned kOwnFixedStep = 1;
    static constexpr unsigned kOwnUpdate = 2;
    static constexpr unsigned kOwnLateStep = 4;

    quint64 serial_;
    /// The steps that may be overridden; each is struck off when the one that does nothing is first called.
    unsigned ownSteps_ = kOwnFixedStep | kOwnUpdate | kOwnLateStep;
    int order_ = 0;
    bool declared_ = false;
    bool hasItem_ = false;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace solvira
