#pragma once

#include "engine/Component.h"

namespace solvira {

/// Holds an exercise, with its spoken instructions, during the pause and the help.
class PauseControlScript : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    void pauseGame(bool paused);
};

}  // namespace solvira
