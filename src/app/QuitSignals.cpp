#include "app/QuitSignals.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <csignal>

namespace solvira {

namespace {

// A signal handler may do next to nothing, so it only wakes the event loop through this descriptor.
int wakeUp = -1;

void handleSignalsWith(void (*handler)(int)) {
    std::signal(SIGTERM, handler);
    std::signal(SIGINT, handler);
}

}  // namespace

QuitSignals::QuitSignals() {
    wakeUp = eventfd(0, EFD_CLOEXEC);
    notifier_.setSocket(wakeUp);
    notifier_.setEnabled(true);
    QObject::connect(&notifier_, &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });
    handleSignalsWith([](int) { eventfd_write(wakeUp, 1); });
}

QuitSignals::~QuitSignals() {
    handleSignalsWith(SIG_DFL);
    notifier_.setEnabled(false);
    close(wakeUp);
}

}  // namespace solvira
