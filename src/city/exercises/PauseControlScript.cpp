/*
 * Forwards the pause and help events to one handler, which stops or restarts the game's time and
 * the narration together.
 */
#include "city/exercises/PauseControlScript.h"

#include "core/help/HelpScript.h"
#include "core/help/PauseScript.h"
#include "engine/Time.h"
#include "platform/Audio.h"

namespace solvira {

void PauseControlScript::onEnable() {
    listen(PauseScript::MyPause, &PauseControlScript::pauseGame);
    listen(HelpScript::helpAtivo, &PauseControlScript::pauseGame);
}

void PauseControlScript::onDestroy() {
    service<Audio>().stopNarration();
    // The time scale belongs to a shared service, so leaving during a pause would otherwise keep
    // time at 0 afterwards.
    pauseGame(false);
}

void PauseControlScript::pauseGame(bool paused) {
    service<Time>().setScale(paused ? 0 : 1);
    service<Audio>().pauseNarration(paused);
}

}  // namespace solvira
