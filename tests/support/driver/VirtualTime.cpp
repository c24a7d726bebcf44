#include "support/driver/VirtualTime.h"

#include <QCoreApplication>

namespace solvira {

VirtualTime::VirtualTime() {
    install();
    endless_.start();
}

void VirtualTime::step(int milliseconds) {
    // What was asked since the last step comes first, so that an animation started in between takes this step.
    deliverEvents();
    elapsed_ += milliseconds;
    total_ += milliseconds;
    advance();
    if (ring_ && total_ >= alarmAt_) std::exchange(ring_, {})();
    deliverEvents();
}

void VirtualTime::deliverEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void VirtualTime::setAlarm(qint64 delay, std::function<void()> ring) {
    alarmAt_ = total_ + delay;
    ring_ = std::move(ring);
}

void VirtualTime::start() {
    elapsed_ = 0;
    QAnimationDriver::start();
}

}  // namespace solvira
