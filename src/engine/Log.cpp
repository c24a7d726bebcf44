/*
 * Passes each line through one function, which prints it if its level is high enough and copies it
 * to the living recorders. One mutex guards the recorders, the printed level and the saved
 * handler. Qt's messages come here only while a recorder lives: the first installs the handler,
 * and the last puts the previous one back.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace solvira {

namespace {

// Qt logs from its own threads too.
std::mutex mutex;
std::vector<LogRecorder*> recorders;
LogLevel printedLevel = LogLevel::Info;
QtMessageHandler previousHandler = nullptr;

void write(LogLevel level, const QString& text, bool isFault) {
    static constexpr const char* kLabels[] = {"info", "warning", "error"};
    const std::scoped_lock lock(mutex);
    if (level >= printedLevel) std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], qUtf8Printable(text));
    // Recorders take lines below the printed level too: with Warning set, an info line is recorded
    // but not printed.
    for (LogRecorder* recorder : recorders) {
        recorder->lines << text;
        if (isFault) recorder->warnings << text;
    }
}

void handleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Critical and fatal messages count as faults too, and are labelled as warnings.
    const bool isFault = type != QtDebugMsg && type != QtInfoMsg;
    write(isFault ? LogLevel::Warning : LogLevel::Info, text, isFault);
}

}  // namespace

void writeLog(LogLevel level, const QString& text) {
    write(level, text, false);
}

void contentWarning(const QString& text) {
    write(LogLevel::Warning, text, true);
}

void setPrintedLogLevel(LogLevel level) {
    const std::scoped_lock lock(mutex);
    printedLevel = level;
}

LogRecorder::LogRecorder() {
    const std::scoped_lock lock(mutex);
    if (recorders.empty()) previousHandler = qInstallMessageHandler(handleQtMessage);
    recorders.push_back(this);
}

LogRecorder::~LogRecorder() {
    const std::scoped_lock lock(mutex);
    std::erase(recorders, this);
    if (recorders.empty()) qInstallMessageHandler(previousHandler);
}

bool LogRecorder::contains(const QString& text) const {
    return std::ranges::any_of(lines, [&](const QString& line) { return line.contains(text); });
}

}  // namespace solvira
