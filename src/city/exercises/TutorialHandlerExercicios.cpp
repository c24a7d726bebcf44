/*
 * Runs the tour as messages to a flowchart and remembers in the preferences whether it is done.
 * `skipTutorial` mirrors the stored value, so after a skip the start button sends nothing more.
 */
#include "city/exercises/TutorialHandlerExercicios.h"

#include "city/exercises/MeditacaoControl.h"
#include "platform/Preferences.h"

namespace solvira {

void TutorialHandlerExercicios::onEnable() {
    listen(MeditacaoControl::stopTutorial, &TutorialHandlerExercicios::clickSkipTutorial);
}

void TutorialHandlerExercicios::onStart() {
    skipTutorial = service<Preferences>().getInt(doneKey) == 1;
    if (!skipTutorial) flowchart->send("StartTutorial");
}

void TutorialHandlerExercicios::TaskOnClick() {
    if (!skipTutorial) flowchart->send("ClicouIniciar");
}

void TutorialHandlerExercicios::clickSkipTutorial() {
    // The running blocks stop before the message goes out, so that the stop cannot also end what
    // `PularTutorial` starts.
    flowchart->stopAllBlocks();
    setTutorial(true);
    toggleAllInteraction(true);
    flowchart->send("PularTutorial");
}

void TutorialHandlerExercicios::setTutorial(bool activate) {
    skipTutorial = activate;
    service<Preferences>().setInt(doneKey, activate ? 1 : 0);
}

}  // namespace solvira
