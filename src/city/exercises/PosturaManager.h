#pragma once

#include "city/exercises/ExerciseManager.h"

namespace solvira {

/// The stretching exercise.
class PosturaManager : public solvira::ExerciseManager {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, manequimLateral, true)
    /// Which of the scene's movements the mannequin shows; 0 is rest.
    STATE(int, estadoManequimLateral)
    /// A balloon to reach for.
    STATE(bool, balao)

public:
    PosturaManager() : ExerciseManager("alongamento") {}

    Q_INVOKABLE void AnimacaoManequim(bool state, int anim) {
        manequimLateral = state;
        estadoManequimLateral = anim;
    }
    Q_INVOKABLE void AtivaBalao(bool state) { balao = state; }
    Q_INVOKABLE void FimAlongamento() {
        balao = false;
        finishExercise();
    }
};

}  // namespace solvira
