#pragma once

#include <QtGlobal>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace solvira {

/// Owns all process-wide state. Destroying it and making another is a restart of the game.
class App {
public:
    App();
    ~App();
    Q_DISABLE_COPY_MOVE(App)

    /// The one living App.
    static App& current();

    /// Installs the implementation of a service. Services are destroyed in the reverse order of their arrival.
    template <class T>
    T& provide(std::unique_ptr<T> implementation) {
        return *static_cast<T*>(store(&kKey<T>, std::shared_ptr<T>(std::move(implementation))));
    }

    /// The service, or null when there is none yet.
    template <class T>
    T* find() const {
        return static_cast<T*>(lookUp(&kKey<T>));
    }

    /// The service; one that needs no arguments is made on first use.
    template <class T>
    T& get() {
        if constexpr (std::is_default_constructible_v<T>) {
            return slot<T>(&kKey<T>);
        } else {
            T* found = find<T>();
            if (!found) qFatal("A service was used before it was provided: %s", Q_FUNC_INFO);
            return *found;
        }
    }

    /// The value that this App keeps under a key, made from the arguments on first use.
    template <class T, class... Args>
    T& slot(const void* key, const Args&... arguments) {
        void* value = lookUp(key);
        return *static_cast<T*>(value ? value : store(key, std::make_shared<T>(arguments...)));
    }

private:
    template <class T>
    static inline char kKey = 0;

    struct Entry {
        const void* key;
        std::shared_ptr<void> value;
    };

    void* lookUp(const void* key) const;
    void* store(const void* key, std::shared_ptr<void> value);

    std::vector<Entry> entries_;
    std::unordered_map<const void*, void*> index_;
};

/// Shorthand for the running App's service: `service<Clock>().now()`.
template <class T>
T& service() {
    return App::current().get<T>();
}

/// A class-level variable whose value belongs to the running App: `static inline Static<int> count{0};`, `*count += 1`.
template <class T>
class Static {
public:
    Static() : initial_() {}
    explicit Static(T initial) : initial_(std::move(initial)) {}
    Q_DISABLE_COPY_MOVE(Static)

    T& operator*() const { return App::current().slot<T>(this, initial_); }
    T* operator->() const { return &**this; }

private:
    const T initial_;
};

}  // namespace solvira
