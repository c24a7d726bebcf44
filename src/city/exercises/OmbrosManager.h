#pragma once

#include "city/exercises/ExerciseManager.h"

namespace solvira {

/// The shoulder exercise.
class OmbrosManager : public solvira::ExerciseManager {
    Q_OBJECT
    QML_ELEMENT
    /// The arrows beside the figure, and those around its shoulder.
    STATE(bool, setas)
    STATE(bool, setasPersonagem)
    /// A balloon on each wrist.
    STATE(bool, baloes)

public:
    OmbrosManager() : ExerciseManager("ombros") {}

    Q_INVOKABLE void AtivaSetas(bool state) { setas = state; }
    Q_INVOKABLE void AtivaSetasPersonagem(bool state) { setasPersonagem = state; }
    Q_INVOKABLE void AtivaBaloes(bool state) { baloes = state; }
    Q_INVOKABLE void FimOmbros() { finishExercise(); }
};

}  // namespace solvira
