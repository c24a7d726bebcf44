/*
 * Times frames where events are dispatched, and reads the kernel's counters for the process and
 * its threads. Processor time and context switches accumulate from the start, so a rate needs two
 * readings and their difference.
 */
#include "Meter.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <ctime>
#include <fstream>
#include <string>

namespace solvira {

void Meter::run(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(qRound(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void Meter::runUntilDrawn() {
    // Each timed draw adds one entry, so a changed size means a new frame; waiting for events
    // sleeps between checks, and without a draw this does not return.
    for (const size_t before = frames.size(); frames.size() == before;) processEvents(QEventLoop::WaitForMoreEvents);
}

double Meter::residentMiB() {
    double pages = 0;
    // The second number, resident pages, overwrites the first, the total size: 5000 pages of 4096
    // bytes give 19.5 MiB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double Meter::processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

namespace {

rusage usageOf(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return usage;
}

}  // namespace

double Meter::wakeUps() {
    // The process's figure counts threads that have ended as well, which a sum over the living ones would lose.
    const rusage all = usageOf(RUSAGE_SELF);
    // RUSAGE_THREAD means the calling thread, so calling from another thread would subtract the
    // wrong share.
    const rusage watcher = usageOf(RUSAGE_THREAD);
    return static_cast<double>(all.ru_nvcsw + all.ru_nivcsw - watcher.ru_nvcsw - watcher.ru_nivcsw);
}

double Meter::preemptions() {
    return static_cast<double>(usageOf(RUSAGE_SELF).ru_nivcsw - usageOf(RUSAGE_THREAD).ru_nivcsw);
}

std::map<QString, double> Meter::wakeUpsByThread() {
    std::map<QString, double> switches;
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string folder = ("/proc/self/task/" + thread).toStdString();
        std::string name;
        std::getline(std::ifstream(folder + "/comm"), name);
        std::ifstream status(folder + "/status");
        for (std::string line; std::getline(status, line);) {
            // Matches both the voluntary and the nonvoluntary line; threads of the same name are
            // summed.
            if (line.find("ctxt_switches:") != std::string::npos)
                switches[QString::fromStdString(name)] += std::stod(line.substr(line.find(':') + 1));
        }
    }
    return switches;
}

bool Meter::notify(QObject* receiver, QEvent* event) {
    const bool draws =
        receiver->isWindowType() && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose);
    if (!draws) return QGuiApplication::notify(receiver, event);
    QElapsedTimer timer;
    timer.start();
    const bool handled = QGuiApplication::notify(receiver, event);
    frames.push_back(millisecondsOf(timer));
    // The atomic count lets another thread follow progress without touching the unsynchronised
    // vector.
    ++drawn;
    return handled;
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // Nearest rank, for a share above 0 and up to 1: five samples at 0.5 give ceil(2.5) = 3, so
    // index 2, the median.
    return samples[static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

}  // namespace solvira
