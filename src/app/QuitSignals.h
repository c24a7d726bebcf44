#pragma once

#include <QSocketNotifier>

namespace solvira {

/// Turns SIGTERM and SIGINT into an orderly quit.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    Q_DISABLE_COPY_MOVE(QuitSignals)

private:
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

}  // namespace solvira
