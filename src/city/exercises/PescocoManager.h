#pragma once

#include "city/exercises/ExerciseManager.h"

namespace solvira {

/// The neck exercise.
class PescocoManager : public solvira::ExerciseManager {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, setas)
    /// Which of the scene's movements the figure and the arrows show.
    STATE(int, estadoSetas)
    STATE(bool, bambu)
    /// The celebration before the result panel.
    STATE(bool, venceuNivel)

public:
    PescocoManager() : ExerciseManager("pescoco") {}

    Q_INVOKABLE void AnimacaoSetas(bool state, int anim) {
        setas = state;
        estadoSetas = anim;
    }
    Q_INVOKABLE void AtivaBambu(bool state) { bambu = state; }
    Q_INVOKABLE void TelaVenceuNivel() { venceuNivel = true; }
    Q_INVOKABLE void FimPescoco() { finishExercise(); }
};

}  // namespace solvira
