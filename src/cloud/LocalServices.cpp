#include "cloud/LocalServices.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string_view>

#include "engine/Log.h"

namespace solvira {
namespace {

constexpr int kDeepestStack = 64;

void reportCrash(int signal) {
    constexpr std::string_view kHeading = "The game crashed. Call stack:\n";
    std::array<void*, kDeepestStack> frames;
    if (write(STDERR_FILENO, kHeading.data(), kHeading.size()) > 0) {
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), kDeepestStack), STDERR_FILENO);
    }
    raise(signal);  // The default action is back in place.
}

/// Leaves alone a signal that a debugging tool already handles.
void reportCrashesBy(int signal) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler != SIG_DFL) return;
    action.sa_handler = reportCrash;
    action.sa_flags = SA_RESETHAND;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void CrashReporting::start() {
    if (std::exchange(started_, true)) return;
    // The first call loads the unwinder, which a signal handler must not do. Asked for no frames, it loads it and
    // stops there: one frame would read the program's unwinding tables, which then stay resident for nothing.
    void* frame = nullptr;
    backtrace(&frame, 0);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) reportCrashesBy(signal);
    logInfo("Crash reports go to standard error.");
}

Task<Done> Advertising::initialize(const QString& gameId, bool testMode) {
    logInfo(QString("Advertising started for the game \"%1\"%2; there are no advertisements on the desktop.")
                .arg(gameId, testMode ? " in test mode" : ""));
    return Result(Done{});
}

}  // namespace solvira
