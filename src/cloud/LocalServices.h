#pragma once

#include "cloud/Task.h"
#include "engine/Event.h"

// Neither cloud has a desktop service for crashes, push messages or advertising, so these three work locally.
namespace solvira {

/// Writes the call stack to standard error when the program crashes.
class CrashReporting {
public:
    /// Starting again does nothing.
    void start();
    bool isStarted() const { return started_; }

private:
    bool started_ = false;
};

/// Push messages. Nothing raises these on the desktop.
struct PushMessaging {
    /// Carries the registration token, which must not be logged.
    Event<QString> tokenReceived;
    /// Carries the message's sender.
    Event<QString> messageReceived;
};

/// Advertising. Starting it is logged, and it never has an advertisement.
class Advertising {
public:
    Task<Done> initialize(const QString& gameId, bool testMode);
};

}  // namespace solvira
