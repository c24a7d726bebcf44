#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/App.h"

namespace solvira {

/// Keeps a listener subscribed for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void reset() { listener_.reset(); }

private:
    std::shared_ptr<void> listener_;
};

/// Calls its listeners in the order in which they subscribed. While it is being raised, a listener that leaves is
/// not called any more, and one that joins is first called the next time.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Subscription subscribe(Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto kept = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(kept);
        return Subscription(std::move(kept));
    }

    /// Whether anyone listens: for an event whose arguments cost something to make.
    bool isHeard() const {
        return std::ranges::any_of(listeners_, [](const auto& entry) { return !entry.expired(); });
    }

    void operator()(Args... arguments) const {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) (*listener)(arguments...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

/// A class-level event whose listeners belong to the running App: `static inline StaticEvent<bool> MyPause;`.
template <class... Args>
class StaticEvent {
public:
    using Listener = typename Event<Args...>::Listener;

    Subscription subscribe(Listener listener) const { return event().subscribe(std::move(listener)); }
    void operator()(Args... arguments) const { event()(arguments...); }

private:
    Event<Args...>& event() const { return App::current().slot<Event<Args...>>(this); }
};

}  // namespace solvira
