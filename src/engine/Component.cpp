/*
 * Drives a component's life cycle and keeps its routines and delayed calls. Joining finds the
 * owning item, registers with the World and calls refresh(). Later changes of visibility, window
 * or the enabled flag lead to refresh() too, which compares what should be with awake_ and
 * running_ and calls the hooks that are due. finish() ends this for good: after it, refresh() does
 * nothing and new routines are refused.
 */
#include "engine/Component.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "engine/World.h"

namespace solvira {

namespace {

quint64 nextSerial() {
    static quint64 last = 0;
    return ++last;
}

Routine callAfter(double delay, std::function<void()> call) {
    co_await seconds(delay);
    call();
}

Routine callRepeatedly(double delay, double interval, std::function<void()> call) {
    // Counting from the first call keeps the rhythm from drifting by a part of a frame each time.
    const Time& time = service<Time>();
    // Started at time 10 with delay 1 and interval 0.5, calls are due at 11, 11.5 and 12; if the
    // first comes at 11.02, the next wait is 0.48.
    for (double due = time.now() + delay;; due += interval) {
        co_await seconds(due - time.now());
        call();
    }
}

RoutineHandle startAndKeep(Routine routine, std::vector<RoutineHandle>& kept, bool quietly = false) {
    // Dropping ended routines at each start keeps the list from growing without end.
    std::erase_if(kept, [](const RoutineHandle& handle) { return !handle.isRunning(); });
    World& world = service<World>();
    const auto running = quietly ? world.scheduleQuietly(std::move(routine)) : world.schedule(std::move(routine));
    // Kept before its first step, so that owns() and stopAll() already reach the routine while
    // that step runs.
    kept.emplace_back(running);
    running->poll();
    return RoutineHandle(running);
}

void stopAll(std::vector<RoutineHandle>& handles) {
    for (RoutineHandle& handle : handles) handle.stop();
    handles.clear();
}

}  // namespace

Component::Component(QObject* parent) : QObject(parent), serial_(nextSerial()) {}

Component::~Component() {
    stopAllRoutines();
    cancelInvokes();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    refresh();
    Q_EMIT enabledChanged();
}

QQuickItem* Component::item() const {
    return static_cast<QQuickItem*>(item_.data());
}

bool Component::needsFrames() const {
    if (ownSteps_ == 0) return false;
    // A component with nothing but a fixed step needs no frames while time stands still.
    return (ownSteps_ & ~kOwnFixedStep) != 0 || service<Time>().scale() > 0;
}

bool Component::owns(const RunningRoutine* routine) const {
    const auto refers = [routine](const RoutineHandle& handle) { return handle.refersTo(routine); };
    return std::ranges::any_of(routines_, refers) || std::ranges::any_of(invokes_, refers);
}

RoutineHandle Component::startRoutine(Routine routine) {
    return finished_ ? RoutineHandle() : startAndKeep(std::move(routine), routines_);
}

void Component::stopAllRoutines() {
    stopAll(routines_);
}

RoutineHandle Component::invokeAfter(double delay, std::function<void()> call) {
    return finished_ ? RoutineHandle() : startAndKeep(callAfter(delay, std::move(call)), invokes_);
}

RoutineHandle Component::startRoutineQuietly(Routine routine) {
    return finished_ ? RoutineHandle() : startAndKeep(std::move(routine), routines_, true);
}

RoutineHandle Component::invokeQuietlyAfter(double delay, std::function<void()> call) {
    return finished_ ? RoutineHandle() : startAndKeep(callAfter(delay, std::move(call)), invokes_, true);
}

RoutineHandle Component::invokeRepeating(double delay, double interval, std::function<void()> call) {
    return finished_ ? RoutineHandle() : startAndKeep(callRepeatedly(delay, interval, std::move(call)), invokes_);
}

void Component::cancelInvokes() {
    stopAll(invokes_);
}

void Component::destroy() {
    finish();
    // A component declared in QML is only finished, and its object is left to its parent.
    if (!declared_) deleteLater();
}

void Component::classBegin() {
    declared_ = true;
}

void Component::componentComplete() {
    join();
}

void Component::adopt(Component* added) {
    added->setParent(this);
    added->join();
}

void Component::join() {
    QQuickItem* owner = nullptr;
    // Parents may be other components, so the search climbs to the nearest item. If there is none,
    // the component does not depend on visibility.
    for (QObject* above = parent(); above && !owner; above = above->parent()) owner = qobject_cast<QQuickItem*>(above);
    if (owner) {
        item_ = owner;
        hasItem_ = true;
        connect(owner, &QQuickItem::visibleChanged, this, &Component::refresh);
        connect(owner, &QQuickItem::windowChanged, this, &Component::refresh);
        connect(owner, &QObject::destroyed, this, &Component::finish);
    }
    world_ = &service<World>();
    world_->add(this);
    refresh();
}

bool Component::shouldBeActive() const {
    // The window matters too: hidden items turn visible while their scene is being deleted.
    return !hasItem_ || (item_ && item()->window() && item()->isVisible());
}

void Component::refresh() {
    if (!world_ || finished_) return;
    if (!shouldBeActive()) {
        // Hiding stops routines but leaves delayed calls pending; disabling alone stops neither.
        if (awake_) stopAllRoutines();
        stopRunning();
        return;
    }
    if (world_->isHoldingActivation() && hasItem_) return;
    // Happens once, even for a disabled component. The hook may itself disable, hide or destroy
    // the component, so everything is checked again below.
    if (!std::exchange(awake_, true)) onAwake();
    if (!enabled_) {
        stopRunning();
    } else if (!running_ && !finished_ && shouldBeActive()) {
        // Set before the hook, so that a refresh() from within onEnable() does not enable twice.
        running_ = true;
        world_->askForFrames();
        onEnable();
    }
}

void Component::stopRunning() {
    if (!std::exchange(running_, false)) return;
    // Subscriptions end with each deactivation, which is why listeners are added in onEnable().
    subscriptions_.clear();
    onDisable();
}

void Component::finish() {
    // Marked first, so hooks called below cannot start routines, and a second call, as when the
    // item dies after destroy(), does nothing.
    if (std::exchange(finished_, true)) return;
    stopRunning();
    if (awake_) onDestroy();
    // Cleared again for subscriptions made outside a running period or by the hooks just called.
    subscriptions_.clear();
    stopAllRoutines();
    cancelInvokes();
    for (Component* added : findChildren<Component*>(Qt::FindDirectChildrenOnly)) added->finish();
}

}  // namespace solvira
