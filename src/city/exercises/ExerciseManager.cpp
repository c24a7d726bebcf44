/*
 * Starts an exercise from its button, lets the flowchart run it, and ends it with an event and the
 * paid result.
 */
#include "city/exercises/ExerciseManager.h"

#include "core/analytics/EventsHandler.h"
#include "core/save/StoredText.h"
#include "engine/Time.h"

namespace solvira {

void ExerciseManager::TaskOnClick() {
    if (underWay || gameOver) return;
    underWay = true;
    AtivaTempo(true);
    flowchart->send("ClicouIniciar");
    onExerciseStarted();
}

void ExerciseManager::AtivaTempo(bool state) {
    // Refilled even when the bar is being hidden, so the countdown starts again from the full time
    // either way.
    tempo = tempoMax;
    timeBarShown = state;
}

void ExerciseManager::onStart() {
    GuidedActivity::onStart();
    tempoExercicio.start();
}

void ExerciseManager::onFixedUpdate() {
    if (tempo >= 0) countDown();
}

void ExerciseManager::finishExercise() {
    // showResult() clears underWay, so a second call stops here and does not pay again.
    if (!underWay) return;
    EventsHandler::instance().newEvent(completionEvent(),
                                       {{"duration", storedReal(static_cast<float>(tempoExercicio.seconds()))}});
    flowchart->stopAllBlocks();
    showResult();
}

}  // namespace solvira
