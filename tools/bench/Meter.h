#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <atomic>
#include <map>
#include <vector>

namespace solvira {

/// An application object that times the frames it draws, and reads the process's use of memory and processor.
class Meter : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    /// Lets real time pass.
    static void run(double seconds);
    /// Runs until the next frame has been drawn.
    void runUntilDrawn();

    static double residentMiB();
    static double processorSeconds();
    /// The times that any thread of the process but the calling one has been put to sleep or pushed off the processor,
    /// which is how often it woke. Call it from the thread that watches.
    static double wakeUps();
    /// Of those, the times that a thread was pushed off the processor while it had work: the load of other programs on
    /// the same processor, not a wake of its own.
    static double preemptions();
    /// The same, for each thread by its name.
    static std::map<QString, double> wakeUpsByThread();
    static double millisecondsOf(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

    bool notify(QObject* receiver, QEvent* event) override;

    /// Milliseconds, one for each frame drawn.
    std::vector<double> frames;
    /// The frames drawn, for a thread that watches.
    std::atomic<qint64> drawn{0};
    /// The name of the thread that watches: its own wake-ups are not counted.
    static constexpr const char* kWatcher = "meter";
};

/// The value that this share of the samples does not exceed.
double percentile(std::vector<double> samples, double share);

}  // namespace solvira
