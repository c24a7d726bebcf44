#pragma once

#include "engine/App.h"
#include "engine/Time.h"

namespace solvira {

/// Adds up game time while it runs. It reads the clock rather than adding up frames, so that the frame loop may rest.
class Stopwatch {
public:
    double seconds() const { return total_ + (running_ ? service<Time>().now() - since_ : 0); }
    bool isRunning() const { return running_; }

    void start() {
        if (running_) return;
        running_ = true;
        since_ = service<Time>().now();
    }
    void stop() {
        total_ = seconds();
        running_ = false;
    }
    /// Starts or stops it, as a flag says.
    void run(bool running) { running ? start() : stop(); }
    /// Back to 0; it keeps running if it ran.
    void reset() {
        total_ = 0;
        since_ = service<Time>().now();
    }

private:
    double total_ = 0;
    double since_ = 0;
    bool running_ = false;
};

}  // namespace solvira
