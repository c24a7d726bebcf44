#pragma once

#include "engine/Component.h"

namespace solvira {

/// The pause state of a game or activity. It stops nothing itself: listeners of MyPause do, and MenuPauseGame.
class PauseScript : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Scenes bind to this whatever they hide while paused.
    STATE(bool, _pause, false)
    /// Set it when play is over, as when the market closes: the button then does nothing.
    STATE(bool, _stopWorking, false)

public:
    static inline StaticEvent<bool> MyPause;

    /// The pause button: pauses or resumes, unless play is over or the help is shown.
    Q_INVOKABLE void press();
    /// The back key: always leaves the game paused.
    Q_INVOKABLE void pressBack();
    /// The pause menu's way back into the game.
    Q_INVOKABLE void resume();
    Q_INVOKABLE void voltarCasa();

protected:
    void onEnable() override;

private:
    void setPaused(bool paused);

    bool _helpON = false;
};

}  // namespace solvira
