#pragma once

#include <QAnimationDriver>

namespace solvira {

/// Replaces Qt's animation clock with one that moves only when it is told to.
class VirtualTime : public QAnimationDriver {
public:
    VirtualTime() { install(); }

    qint64 elapsed() const override { return elapsed_; }

    /// Advances the frame loop and every animation, then delivers the events that this caused.
    void step(int milliseconds);

    static void deliverEvents();

protected:
    void start() override;

private:
    qint64 elapsed_ = 0;
};

}  // namespace solvira
