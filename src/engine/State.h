#pragma once

#include <QObject>
#include <QPointer>
#include <concepts>
#include <utility>

namespace solvira {

/// A field that tells QML when it changes. It reads like a T; `*field` gives the value where C++ will not convert.
template <class T>
class State {
public:
    using Notify = void (*)(QObject*);

    State(QObject* owner, Notify notify, T initial) : owner_(owner), notify_(notify), value_(std::move(initial)) {}
    State(const State&) = delete;

    State& operator=(const State& other) { return *this = other.value_; }
    State& operator=(T value) {
        if constexpr (kComparable) {
            if (value == value_) return *this;
        }
        value_ = std::move(value);
        notify_(owner_);
        return *this;
    }
    State& operator+=(const T& amount) { return *this = value_ + amount; }
    State& operator-=(const T& amount) { return *this = value_ - amount; }

    operator const T&() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

    /// Changes the value in place: `cards.edit([](auto& list) { list.removeFirst(); })`.
    template <class Change>
    void edit(Change change) {
        change(value_);
        notify_(owner_);
    }

private:
    static constexpr bool kComparable = std::equality_comparable<T>;

    QObject* owner_;
    Notify notify_;
    T value_;
};

/// A field that points at another object of the scene, and is null once that object is gone.
template <class T>
class Ref {
public:
    using Notify = void (*)(QObject*);

    Ref(QObject* owner, Notify notify) : owner_(owner), notify_(notify) {}
    Ref(const Ref&) = delete;

    Ref& operator=(const Ref& other) { return *this = other.get(); }
    Ref& operator=(T* target) {
        if (target == get()) return *this;
        target_ = target;
        notify_(owner_);
        return *this;
    }

    T* get() const { return target_.data(); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    QObject* owner_;
    Notify notify_;
    QPointer<T> target_;
};

}  // namespace solvira

// clang-format off
#define SOLVIRA_NOTIFIER(name) [](QObject* owner) { Q_EMIT static_cast<decltype(this)>(owner)->name##Changed(); }
#define SOLVIRA_REDRAWING_NOTIFIER(name)                                             \
    [](QObject* owner) {                                                             \
        auto* item_ = static_cast<decltype(this)>(owner);                            \
        item_->update();                                                             \
        Q_EMIT item_->name##Changed();                                               \
    }

/// Declares a public State field that is also a QML property, told of its changes by `notify`.
#define SOLVIRA_STATE(T, name, notify, ...)                                          \
    Q_PROPERTY(T name READ get_##name WRITE set_##name NOTIFY name##Changed)         \
public:                                                                              \
    Q_SIGNAL void name##Changed();                                                   \
    T get_##name() const { return *name; }                                           \
    void set_##name(const T& newValue_) { name = newValue_; }                        \
    ::solvira::State<T> name{this, notify, T(__VA_ARGS__)};

/// Declares a public State field that is also a QML property: `STATE(int, lives, 3)`. What follows it is public.
#define STATE(T, name, ...) SOLVIRA_STATE(T, name, SOLVIRA_NOTIFIER(name), __VA_ARGS__)

/// Declares a STATE field of an item that is drawn again whenever the field changes: `DRAWN_STATE(QColor, tint)`.
/// It costs no connection, where an item of which a scene makes many would pay one for each field.
#define DRAWN_STATE(T, name, ...) SOLVIRA_STATE(T, name, SOLVIRA_REDRAWING_NOTIFIER(name), __VA_ARGS__)

/// Declares a public Ref field that is also a QML property: `REF(Flowchart, tutorial)`. What follows it is public.
#define REF(T, name)                                                                 \
    Q_PROPERTY(T* name READ get_##name WRITE set_##name NOTIFY name##Changed)        \
public:                                                                              \
    Q_SIGNAL void name##Changed();                                                   \
    T* get_##name() const { return name; }                                           \
    void set_##name(T* newTarget_) { name = newTarget_; }                            \
    ::solvira::Ref<T> name{this, SOLVIRA_NOTIFIER(name)};
// clang-format on
