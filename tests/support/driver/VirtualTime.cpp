#include "support/driver/VirtualTime.h"

#include <QCoreApplication>

namespace solvira {

void VirtualTime::step(int milliseconds) {
    elapsed_ += milliseconds;
    advance();
    deliverEvents();
}

void VirtualTime::deliverEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void VirtualTime::start() {
    elapsed_ = 0;
    QAnimationDriver::start();
}

}  // namespace solvira
