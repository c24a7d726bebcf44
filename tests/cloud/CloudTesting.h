#pragma once

#include <QDeadlineTimer>
#include <QThread>

#include "cloud/CloudAuth.h"
#include "support/AppTest.h"

namespace solvira {

using Code = CloudError::Code;

inline constexpr char kPassword[] = "ipe-amarelo-42";

/// Keeps the session in a text that outlives the cloud, as secure storage would.
class SessionInMemory : public SessionStore {
public:
    explicit SessionInMemory(QString& kept) : kept_(kept) {}

    Task<QString> read() override { return Result(kept_); }
    void write(const QString& session) override { kept_ = session; }

private:
    QString& kept_;
};

/// Runs frames until the condition holds. The limit is in real time, because so is the network.
inline void runUntil(Driver& driver, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    for (driver.frame(); !condition(); driver.frame()) {
        if (deadline.hasExpired()) throw DriverError("the cloud never answered");
        QThread::msleep(1);
    }
}

/// Gives a fixture ways to wait for a task.
template <class Fixture>
class AwaitingTasks : public Fixture {
protected:
    template <class T>
    Result<T> outcome(const Task<T>& task) {
        runUntil(this->driver(), [&] { return task.isDone(); });
        return task.result();
    }

    /// Throws when the task fails.
    template <class T>
    T valueOf(const Task<T>& task) {
        const Result<T> result = outcome(task);
        if (!result.ok()) throw DriverError(result.error().message);
        return result.value();
    }

    template <class T>
    std::optional<Code> failureOf(const Task<T>& task) {
        const Result<T> result = outcome(task);
        return result.ok() ? std::nullopt : std::optional(result.error().code);
    }

    template <class T>
    AuthError refusalOf(const Task<T>& task) {
        const Result<T> result = outcome(task);
        return result.ok() ? AuthError::None : result.error().authError;
    }

    template <class T>
    bool isDenied(const Task<T>& task) {
        return failureOf(task) == Code::PermissionDenied;
    }
};

}  // namespace solvira
