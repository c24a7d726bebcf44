#pragma once

#include "city/exercises/ExerciseManager.h"
#include "core/help/HelpScript.h"

namespace solvira {

/// The eye exercise. It ends after a fixed time, however long its instructions take.
class OlhosManager : public solvira::ExerciseManager {
    Q_OBJECT
    QML_ELEMENT
    /// The reminder to switch the sound on, since the eyes are closed at times.
    STATE(bool, avisoObj)

public:
    static constexpr double kDuration = 130;

    OlhosManager() : ExerciseManager("olhos") { tempoMax = kDuration; }

    Q_INVOKABLE void mostrarHelp() { HelpScript::helpRequested(); }

protected:
    void onExerciseStarted() override {
        avisoObj = true;
        invokeAfter(kDuration, [this] {
            avisoObj = false;
            finishExercise();
        });
    }
};

}  // namespace solvira
