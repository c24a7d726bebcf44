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
    tempo = tempoMax;
    timeBarShown = state;
}

void ExerciseManager::onStart() {
    GuidedActivity::onStart();
    startedAt_ = service<Time>().now();
}

void ExerciseManager::onFixedUpdate() {
    if (tempo >= 0) countDown();
}

void ExerciseManager::finishExercise() {
    if (!underWay) return;
    const double duration = service<Time>().now() - startedAt_;
    EventsHandler::instance().newEvent(completionEvent(), {{"duration", storedReal(static_cast<float>(duration))}});
    flowchart->stopAllBlocks();
    showResult();
}

}  // namespace solvira
