#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cloud/Result.h"
#include "engine/Routine.h"

namespace solvira {

/// A cloud request under way. Copies share the request, and dropping them all does not cancel it.
///
///     files.download(path).then(this, [this](const Result<QByteArray>& file) { ... });
///
///     Task<QByteArray> download = files.download(path);  // in a routine
///     co_await download.finished();
///     if (download.result().ok()) ...
template <class T>
class Task {
public:
    using Value = T;
    using Continuation = std::function<void(const Result<T>&)>;

    /// A request that is still open; its maker ends it with `finish`.
    Task() = default;
    /// A request whose outcome is known from the start.
    Task(Result<T> result) { finish(std::move(result)); }
    Task(CloudError error) { finish(std::move(error)); }

    bool isDone() const { return state_->result.has_value(); }
    /// Only when `isDone()`.
    const Result<T>& result() const { return state_->result.value(); }

    /// What a routine waits for; even a request that has ended makes it wait for the next frame.
    Wait finished() const {
        return Wait([state = state_] { return state->result.has_value(); });
    }

    /// Calls `continuation` on the main thread when the request ends: never before `then` has returned, and not at
    /// all once `context` is destroyed.
    void then(QObject* context, Continuation continuation) const {
        if (!isDone()) {
            state_->waiting.emplace_back(context, std::move(continuation));
            return;
        }
        auto call = [state = state_, continuation = std::move(continuation)] { continuation(*state->result); };
        QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
    }

    /// Continues a success with `step`, which returns the next `Task` or a `Result`; a failure skips it.
    template <class Step>
    auto andThen(QObject* context, Step step) const {
        using Next = Task<typename std::invoke_result_t<Step, const T&>::Value>;
        Next whole;
        then(context, [whole, context, step = std::move(step)](const Result<T>& result) {
            whole.follow(context, result.ok() ? Next(step(result.value())) : Next(result.error()));
        });
        return whole;
    }

    /// For the maker of the request: ends it. Only the first outcome counts.
    void finish(Result<T> result) const {
        if (isDone()) return;
        const auto state = state_;  // A continuation may destroy this copy.
        state->result = std::move(result);
        for (const auto& [context, continuation] : std::exchange(state->waiting, {})) {
            if (context) continuation(*state->result);
        }
    }

    /// For the maker of the request: ends it the way `other` ends.
    void follow(QObject* context, const Task& other) const {
        if (other.isDone()) return finish(other.result());
        other.then(context, [self = *this](const Result<T>& result) { self.finish(result); });
    }

private:
    struct State {
        std::optional<Result<T>> result;
        std::vector<std::pair<QPointer<QObject>, Continuation>> waiting;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace solvira
