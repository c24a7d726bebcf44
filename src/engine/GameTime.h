#pragma once

#include <QQmlEngine>

#include "engine/Event.h"
#include "engine/State.h"

namespace solvira {

/// The time scale for QML, whose own animations and timers ignore it: `paused: running && GameTime.stopped`.
class GameTime : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    STATE(bool, stopped)

public:
    GameTime();

private:
    Subscription scaleChange_;
};

}  // namespace solvira
