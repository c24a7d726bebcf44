#include "engine/App.h"

namespace solvira {

namespace {
App* running = nullptr;
}

App::App() {
    if (running) qFatal("Only one App may exist at a time");
    running = this;
}

App::~App() {
    // One by one, so that a service can still reach the earlier ones while it is destroyed.
    while (!entries_.empty()) {
        Entry last = std::move(entries_.back());
        entries_.pop_back();
        last.value.reset();
        index_.erase(last.key);
    }
    running = nullptr;
}

App& App::current() {
    if (!running) qFatal("There is no App");
    return *running;
}

void* App::lookUp(const void* key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second;
}

void* App::store(const void* key, std::shared_ptr<void> value) {
    index_[key] = value.get();
    entries_.push_back({key, std::move(value)});
    return entries_.back().value.get();
}

}  // namespace solvira
