/*
 * Builds the waits that a routine suspends on, and resumes a routine once its wait is over.
 * Awaiting a Wait writes the suspended coroutine, its condition and its end time into the
 * RoutineProgress shared along the chain of awaiting routines; `poll` tests that condition and
 * resumes the innermost one there.
 */
#include "engine/Routine.h"

#include "engine/Time.h"

namespace solvira {

namespace {

// Frame times are sums of reals; without this, a wait of whole frames would sometimes last one more.
constexpr double kTolerance = 1e-9;

// The end is fixed when the wait is made, not when it is awaited.
Wait waitOn(double (Time::*reading)() const, double duration) {
    const Time& time = service<Time>();
    const double end = (time.*reading)() + duration - kTolerance;
    const WaitEnd::Reading kind = reading == &Time::now ? WaitEnd::GameTime : WaitEnd::RealTime;
    return Wait([&time, reading, end] { return (time.*reading)() >= end; }, false, {kind, end});
}

}  // namespace

Wait nextFrame() {
    return Wait([] { return true; });
}

Wait seconds(double duration) {
    return waitOn(&Time::now, duration);
}

Wait realSeconds(double duration) {
    return waitOn(&Time::realNow, duration);
}

// With frames at 0, 0.4, 0.8 and 1.2 s, a tween of 1 s applies 0, 0.4, 0.8 and then 1. A duration
// of 0 skips the loop, so nothing is divided by it.
Routine tween(double duration, std::function<void(double)> apply) {
    const Time& time = service<Time>();
    const double start = time.now();
    while (time.now() - start < duration) {
        apply((time.now() - start) / duration);
        co_await nextFrame();
    }
    apply(1);
}

RunningRoutine::RunningRoutine(Routine routine) : routine_(std::move(routine)), progress_{routine_.handle_, {}} {
    routine_.handle_.promise().progress = &progress_;
}

bool RunningRoutine::poll() {
    if (isOver() || (progress_.mayResume && !progress_.mayResume())) return false;
    // Cleared before resuming, because the resumed code may write the end of its next wait here.
    progress_.end = {};
    progress_.resumeAt.resume();
    return true;
}

bool RoutineHandle::isRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->isOver();
}

void RoutineHandle::stop() {
    if (const auto routine = routine_.lock()) routine->stop();
}

}  // namespace solvira
