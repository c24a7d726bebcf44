/*
 * Keeps the pause flag and announces it; the button, the back key and the menu all go through
 * setPaused.
 */
#include "core/help/PauseScript.h"

#include "core/help/HelpScript.h"
#include "engine/stage/Scenes.h"

namespace solvira {

void PauseScript::onEnable() {
    listen(HelpScript::helpAtivo, [this](bool on) { _helpON = on; });
}

void PauseScript::press() {
    if (isRunning() && !_stopWorking && !_helpON) setPaused(!_pause);
}

void PauseScript::pressBack() {
    // Unlike press, this ignores the help and _stopWorking, and it raises MyPause again when
    // already paused.
    if (isRunning()) setPaused(true);
}

void PauseScript::resume() {
    if (_pause) setPaused(false);
}

void PauseScript::voltarCasa() {
    scenes().load("Casa 3");
}

void PauseScript::setPaused(bool paused) {
    _pause = paused;
    MyPause(paused);
}

}  // namespace solvira
