/*
 * Steps the game frame by frame and tells the frame loop whether it may rest. A frame first moves
 * Clock and Time on, then starts new components, takes the fixed steps, updates, resumes routines
 * and takes the late step, and last drops dead entries. Steps walk a copy of the component list,
 * ordered by order and serial, as components may come and go meanwhile. Between frames,
 * `needsFrames` and `secondsToNextWaitEnd` tell what is pending, and `askForFrames` wakes a
 * resting loop.
 */
#include "engine/World.h"

#include <QQuickItem>
#include <algorithm>
#include <limits>

#include "engine/Clock.h"
#include "engine/FrameLoop.h"

namespace solvira {

namespace {

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr double kLongestFrame = 0.25;

// The root counts as inside itself. With a null root the walk ends at null for any item, so every
// item is inside; `quit` relies on this to end the components of all items.
bool isInside(const QQuickItem* item, const QObject* root) {
    while (item && item != root) item = item->parentItem();
    return item == root;
}

}  // namespace

World::World() : time_(service<Time>()), persistent_(std::make_unique<Component>()) {}

World::~World() = default;

template <class Step>
void World::forEach(Step step) {
    // A copy, because a step may add and delete components.
    for (const QPointer<Component>& component : std::vector(ordered())) {
        // The copied pointer turns null when an earlier step deleted the component.
        if (component) step(*component);
    }
}

template <class Step>
void World::forEachStarted(Step step) {
    // The flags are tested as each component's turn comes, so one that an earlier component
    // stopped in this same pass is left out.
    forEach([&](Component& component) {
        if (component.running_ && component.started_) step(component);
    });
}

void World::step(qint64 milliseconds) {
    service<Clock>().advance(milliseconds);
    // Only Time is capped: after a stall of 400 ms the Clock moves on by 0.4 s, but real time here
    // by 0.25 s, and game time by that times the scale.
    time_.beginFrame(std::min(static_cast<double>(milliseconds) / 1000, kLongestFrame));
    stepComponents(false);
}

bool World::stepAfterRest(qint64 milliseconds) {
    service<Clock>().advance(milliseconds);
    time_.beginFrame(static_cast<double>(milliseconds) / 1000);
    const int resumedBefore = resumed_;
    stepComponents(true);
    return resumed_ != resumedBefore;
}

void World::pass(qint64 milliseconds) {
    service<Clock>().advance(milliseconds);
    time_.pass(static_cast<double>(milliseconds) / 1000);
}

void World::stepComponents(bool afterRest) {
    // Counted before any other code of the frame runs, so that a routine scheduled during this
    // frame is first resumed in the next.
    const size_t waitingRoutines = routines_.size();
    frameStarted();
    startNewcomers();

    // Carries the part of a step that is left over into later frames: from an empty backlog, a
    // delta of 0.05 s gives two steps of 0.02 and leaves about 0.01.
    fixedBacklog_ += time_.delta();
    // A rest of 5 s would otherwise bring some 250 fixed steps at once.
    if (afterRest) fixedBacklog_ = std::min(fixedBacklog_, Time::kFixedStep);
    for (; fixedBacklog_ >= Time::kFixedStep; fixedBacklog_ -= Time::kFixedStep) {
        forEachStarted([](Component& component) { component.onFixedUpdate(); });
        fixedStepEnded();
    }
    forEachStarted([this](Component& component) { component.onUpdate(time_.delta()); });
    resumeRoutines(waitingRoutines, afterRest);
    // Components that were added during the update or by a routine start here, so that they take
    // part in this frame's late step.
    startNewcomers();
    forEachStarted([](Component& component) { component.onLateUpdate(); });
    frameEnded();
    // Removing entries keeps the others in order, so no new sort is needed.
    std::erase_if(components_, [](const auto& component) { return !component || component->finished_; });
}

// A routine counts while its wait has no known end, as with `nextFrame` or `until`, or before it
// first runs. Waits for time are left to `secondsToNextWaitEnd`, and waits for events to whatever
// raises them.
bool World::needsFrames() const {
    const auto waitsForMoreThanTime = [](const auto& routine) {
        return !routine->isOver() && routine->end().reading == WaitEnd::None;
    };
    if (*holds_ > 0 || std::ranges::any_of(routines_, waitsForMoreThanTime)) return true;
    return std::ranges::any_of(components_, [](const QPointer<Component>& component) {
        return component && component->running_ && !component->finished_ &&
               (!component->started_ || component->needsFrames());
    });
}

QString World::ownerOf(const RunningRoutine* routine) const {
    const auto owner = std::ranges::find_if(
        components_, [&](const QPointer<Component>& component) { return component && component->owns(routine); });
    return owner == components_.end() ? QString("a routine") : "a routine of " + nameOf(*owner);
}

QString World::nameOf(const QObject* object) {
    return QString(object->metaObject()->className()).remove("solvira::");
}

QStringList World::needingFrames() const {
    QStringList found;
    for (const auto& routine : routines_) {
        if (routine->isOver()) continue;
        const WaitEnd& end = routine->end();
        if (end.reading == WaitEnd::None) found << ownerOf(routine.get());
        // One that goes on again and again within a rest's second keeps the loop running as well.
        const double left = end.reading == WaitEnd::RealTime ? end.at - time_.realNow() : end.at - time_.now();
        if ((end.reading == WaitEnd::GameTime || end.reading == WaitEnd::RealTime) && left < 1) {
            found << QString("%1, for %2 s").arg(ownerOf(routine.get())).arg(left, 0, 'f', 2);
        }
    }
    for (const QPointer<Component>& component : components_) {
        if (component && component->running_ && !component->finished_ &&
            (!component->started_ || component->needsFrames())) {
            found << nameOf(component);
        }
    }
    if (*holds_ > 0) found << QString("%1 holds").arg(*holds_);
    return found;
}

double World::secondsToNextWaitEnd() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& routine : routines_) {
        const WaitEnd& end = routine->end();
        if (routine->isOver() || end.reading == WaitEnd::None || end.reading == WaitEnd::Events) continue;
        if (end.reading == WaitEnd::RealTime) {
            soonest = std::min(soonest, end.at - time_.realNow());
        } else if (time_.scale() > 0) {
            // Game time is turned into real time: 3 s left at a scale of 0.5 take 6 s. At a scale
            // of 0 the wait cannot end, so it is passed over rather than divided by 0.
            soonest = std::min(soonest, (end.at - time_.now()) / time_.scale());
        }
    }
    // A wait that is already overdue gives 0, not a negative time.
    return std::max(soonest, 0.0);
}

Subscription World::holdFrames() {
    ++*holds_;
    askForFrames();
    // A shared pointer runs its deleter even when it holds null, which is what lowers the count.
    // The deleter shares the counter itself, so it does not need the World to be alive still.
    return Subscription(std::shared_ptr<void>(nullptr, [holds = holds_](void*) { --*holds; }));
}

void World::askForFrames() {
    if (!loop_ || !loop_->isResting()) return;
    if (restEnded.isHeard()) restEnded("a call that asks for frames");
    loop_->wake();
}

void World::setFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
    forEachStarted([hasFocus](Component& component) { component.onFocusChanged(hasFocus); });
}

// Every started component hears `onQuit` before any is ended. Routines are dropped last, which
// destroys their suspended coroutines.
void World::quit() {
    forEachStarted([](Component& component) { component.onQuit(); });
    endComponentsIn(nullptr);
    // The newest first: a persistent component may rely on those that were there before it.
    const std::vector<Component*> remaining = living(true);
    std::for_each(remaining.rbegin(), remaining.rend(), [](Component* component) { component->finish(); });
    routines_.clear();
}

void World::add(Component* component) {
    components_.emplace_back(component);
    sorted_ = false;
    askForFrames();
}

std::shared_ptr<RunningRoutine> World::schedule(Routine routine) {
    askForFrames();
    return routines_.emplace_back(std::make_shared<RunningRoutine>(std::move(routine)));
}

// Unlike `schedule`, this does not wake a resting loop, and `resumeRoutines` does not count the
// routine among those that went on.
std::shared_ptr<RunningRoutine> World::scheduleQuietly(Routine routine) {
    const auto& running = routines_.emplace_back(std::make_shared<RunningRoutine>(std::move(routine)));
    running->setQuiet();
    return running;
}

// The flag is up while `show` runs, and components can read it through `isHoldingActivation`. The
// refresh afterwards reaches all components in step order, not just those newly shown.
void World::wakeTogether(const std::function<void()>& show) {
    holdingActivation_ = true;
    show();
    holdingActivation_ = false;
    forEach([](Component& component) { component.refresh(); });
}

void World::endComponentsIn(const QObject* root) {
    holdingActivation_ = true;
    forEach([root](Component& component) {
        if (component.item() && isInside(component.item(), root)) component.finish();
    });
    holdingActivation_ = false;
}

void World::startNewcomers() {
    const auto isNewcomer = [](const Component* component) {
        return component && component->running_ && !component->started_;
    };
    // A pass walks a copy and so misses what `onStart` adds; passes repeat until no newcomer is
    // left. `started_` is set before the call, so that no component starts twice.
    while (std::ranges::any_of(components_, isNewcomer)) {
        forEach([&](Component& component) {
            if (!isNewcomer(&component)) return;
            component.started_ = true;
            component.onStart();
        });
    }
}

void World::resumeRoutines(size_t count, bool afterRest) {
    // By index, because a routine may start others; those wait for the next frame.
    const bool named = afterRest && restEnded.isHeard();
    wentOnLately_.clear();
    for (size_t i = 0; i < count; ++i) {
        // Looked up before polling, since the resumed code may delete the component that owns the
        // routine.
        const QString owner = named ? ownerOf(routines_[i].get()) : QString();
        if (!routines_[i]->poll() || routines_[i]->isQuiet()) continue;
        ++resumed_;
        if (named) wentOnLately_ << owner;
    }
    // Removed only after the loop, so that the indices hold while it runs.
    std::erase_if(routines_, [](const auto& routine) { return routine->isOver(); });
}

const std::vector<QPointer<Component>>& World::ordered() {
    if (!std::exchange(sorted_, true)) {
        // Null entries must go before the sort, which reads through each pointer. The serial
        // settles equal orders: order 0 with serial 5 comes before order 1 with serial 2.
        std::erase(components_, nullptr);
        std::ranges::sort(components_, {}, [](const auto& entry) { return std::pair(entry->order_, entry->serial_); });
    }
    return components_;
}

// Leaves out components that are deleted or finished, even with `includeHidden`; the flag only
// admits those that should not be active.
std::vector<Component*> World::living(bool includeHidden) {
    std::vector<Component*> found;
    for (Component* component : ordered()) {
        if (component && !component->finished_ && (includeHidden || component->shouldBeActive())) {
            found.push_back(component);
        }
    }
    return found;
}

bool World::isNamed(const Component& component, const QString& name) {
    return component.objectName() == name || (component.item() && component.item()->objectName() == name);
}

}  // namespace solvira
