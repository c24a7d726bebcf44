#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <typeinfo>

#include "app/Application.h"
#include "engine/World.h"

namespace solvira {
namespace {

using Instant = std::chrono::steady_clock::time_point;

/// How often the thread has gone to sleep, as the system counts it.
long sleepsOf(pid_t thread) {
    std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("voluntary_ctxt_switches:")) return std::stol(line.substr(line.find(':') + 1));
    }
    return -1;
}

/// Counts the tidies of the toolkit's font cache, a class without a meta-object of its own, while `watching`.
class FontCacheTidies : public QObject {
public:
    std::atomic<bool> watching = false;
    std::atomic<int> count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (watching && event->type() == QEvent::Timer && std::strcmp(typeid(*receiver).name(), "10QFontCache") == 0)
            ++count;
        return false;
    }
};

/// Half a second past the next whole second of the steady clock: a moment at which a thread that wakes on the whole
/// seconds sleeps.
Instant halfPastTheNextSecond() {
    namespace chrono = std::chrono;
    const auto now = chrono::duration_cast<chrono::seconds>(chrono::steady_clock::now().time_since_epoch());
    return Instant(now + chrono::seconds(1) + chrono::milliseconds(500));
}

// On the device's clock, in real time: the toolkit's font cache, once it has grown, tidies itself by a timer of ten
// seconds of its own. The rest must wake for it no more often than for its own frames.
TEST(RestOnTheDevice, WakesOnlyForItsFramesWhileTheFontCacheTidies) {
    const QTemporaryDir folder;
    const Application game({.dataDir = folder.filePath("data"), .firstScene = {}, .headless = true, .seed = 1});
    const pid_t gameThread = gettid();
    std::atomic<long> frames = 0;
    const Subscription counting = world().frameStarted.subscribe([&] { ++frames; });
    FontCacheTidies tidies;
    QCoreApplication::instance()->installEventFilter(&tidies);

    // Fonts that it has not held yet make it tidy within ten seconds, and then every ten seconds.
    for (int size = 8; size < 400; ++size) {
        QFont font("Andika");
        font.setPointSizeF(size + 0.25);
        static_cast<void>(QFontMetricsF(font).horizontalAdvance("Solvira"));
    }
    // Watched once the first scene has settled, as a player's screen would be.
    constexpr int kSeconds = 11;
    const Instant from = halfPastTheNextSecond() + std::chrono::seconds(2);
    const Instant to = from + std::chrono::seconds(kSeconds);

    long sleeps = 0;
    long framesTaken = 0;
    QEventLoop loop;
    std::thread watcher([&] {
        std::this_thread::sleep_until(from);
        const long sleepsBefore = sleepsOf(gameThread);
        const long framesBefore = frames;
        tidies.watching = true;
        std::this_thread::sleep_until(to);
        tidies.watching = false;
        sleeps = sleepsOf(gameThread) - sleepsBefore;
        framesTaken = frames - framesBefore;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    watcher.join();

    QCoreApplication::instance()->removeEventFilter(&tidies);
    ASSERT_GE(tidies.count, 1) << "the font cache tidied while it was watched";
    EXPECT_EQ(framesTaken, kSeconds) << "a frame on each whole second";
    EXPECT_EQ(sleeps, framesTaken) << "each wake takes a frame";
}

}  // namespace
}  // namespace solvira
