#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace solvira {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// Writes one line to standard error.
void writeLog(LogLevel level, const QString& text);

inline void logInfo(const QString& text) {
    writeLog(LogLevel::Info, text);
}
inline void logWarning(const QString& text) {
    writeLog(LogLevel::Warning, text);
}
inline void logError(const QString& text) {
    writeLog(LogLevel::Error, text);
}

/// Reports a fault in the game's own content, such as a missing phrase, picture or sound. It fails any test.
void contentWarning(const QString& text);

/// Lines below this level are not printed.
void setPrintedLogLevel(LogLevel level);

/// Records the log, Qt's own warnings included, for as long as it lives.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    Q_DISABLE_COPY_MOVE(LogRecorder)

    /// Whether a line so far holds the text.
    bool contains(const QString& text) const;

    QStringList lines;
    /// Content warnings and Qt's warnings.
    QStringList warnings;
};

}  // namespace solvira
