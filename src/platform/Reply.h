#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>

namespace solvira {

/// A caller's callback. It runs at most once, and not at all when the caller's context object is gone.
template <class... Args>
class Reply {
public:
    Reply(QObject* context, std::function<void(Args...)> callback)
        : context_(context), guarded_(context != nullptr), callback_(std::move(callback)) {}

    void operator()(Args... arguments) {
        const auto callback = std::exchange(callback_, nullptr);
        if (callback && (context_ || !guarded_)) callback(arguments...);
    }

    /// Answers from the event loop, unless `sender` is gone by then.
    void later(QObject* sender, Args... arguments) {
        auto send = [reply = std::move(*this), arguments...]() mutable { reply(arguments...); };
        QMetaObject::invokeMethod(sender, std::move(send), Qt::QueuedConnection);
    }

private:
    QPointer<QObject> context_;
    bool guarded_;
    std::function<void(Args...)> callback_;
};

}  // namespace solvira
