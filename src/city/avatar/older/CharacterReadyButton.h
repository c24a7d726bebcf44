#pragma once

#include "city/avatar/older/AvatarManager.h"
#include "engine/Stopwatch.h"

namespace solvira {

/// Ends the older creation screen.
class CharacterReadyButton : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AvatarManager, avatar)
    STATE(QString, mainLevel, "Casa")

public:
    /// Reports the look, counts the daily task, stores the look and leaves.
    Q_INVOKABLE void click();
    /// Leaves without a trace.
    Q_INVOKABLE void cancel();

protected:
    void onStart() override { timeCount.start(); }

private:
    Stopwatch timeCount;
};

}  // namespace solvira
