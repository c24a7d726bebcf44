#pragma once

#include <QtGlobal>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace solvira {

/// The time that a wait ends at, when it waits for time alone; or that only events can end it.
struct WaitEnd {
    enum Reading { None, GameTime, RealTime, Events };
    Reading reading = None;
    double at = 0;
};

/// Where a started routine, with the routines that it awaits, has come to rest.
struct RoutineProgress {
    std::coroutine_handle<> resumeAt;
    std::function<bool()> mayResume;
    WaitEnd end;
};

/// A function that can wait, and that the frame loop resumes. Start it with `Component::startRoutine`, or `co_await`
/// it from another routine. Take parameters by value, and name any object argument before a `co_await`: g++ 12
/// miscompiles temporaries there.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        RoutineProgress* progress = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        [[noreturn]] void unhandled_exception() const { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        handle_.promise().caller = caller;
        handle_.promise().progress = caller.promise().progress;
        return handle_;
    }
    void await_resume() const {}

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a routine waits for: a condition that is tested once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver, bool isOverAlready = false, WaitEnd end = {})
        : isOver_(std::move(isOver)), isOverAlready_(isOverAlready), end_(end) {}

    bool await_ready() const { return isOverAlready_; }
    void await_suspend(Routine::Handle waiting) const { *waiting.promise().progress = {waiting, isOver_, end_}; }
    void await_resume() const {}

private:
    std::function<bool()> isOver_;
    bool isOverAlready_;
    WaitEnd end_;
};

Wait nextFrame();
/// Game time, which the time scale slows or stops.
Wait seconds(double duration);
/// Real time, whatever the time scale.
Wait realSeconds(double duration);

/// Goes on at once when the condition already holds.
template <class Condition>
Wait until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "name this lambda before the co_await");
    return Wait(condition, condition());
}

/// Like `until`, for a condition that only an event from outside can make hold, such as a tap: the routine needs no
/// frames of its own while it waits.
template <class Condition>
Wait untilAnEvent(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "name this lambda before the co_await");
    return Wait(condition, condition(), {WaitEnd::Events, 0});
}

/// Calls `apply` every frame with a progress that runs from 0 to 1 over a stretch of game time.
Routine tween(double duration, std::function<void(double)> apply);

/// A started routine, as the frame loop keeps it.
class RunningRoutine {
public:
    explicit RunningRoutine(Routine routine);
    Q_DISABLE_COPY_MOVE(RunningRoutine)

    /// Resumes the routine when its wait is over, and says whether it did.
    bool poll();
    /// It is never resumed again. A routine may stop itself; it then runs on to its next wait.
    void stop() { stopped_ = true; }
    bool isOver() const { return stopped_ || routine_.handle_.done(); }
    /// What it waits for now, when that is time alone.
    const WaitEnd& end() const { return progress_.end; }
    /// Its going on leaves a rest to go on, unless what it did needs frames.
    void setQuiet() { quiet_ = true; }
    bool isQuiet() const { return quiet_; }

private:
    Routine routine_;
    RoutineProgress progress_;
    bool stopped_ = false;
    bool quiet_ = false;
};

/// Refers to a started routine or a delayed call without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool isRunning() const;
    void stop();
    bool refersTo(const RunningRoutine* routine) const { return routine_.lock().get() == routine; }

private:
    std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace solvira
