#pragma once

#include <QVariantList>

#include "training/daily/Skills.h"
#include "training/daily/TrainingScreen.h"

namespace solvira {

/// The screen of a completed day: the points of each challenge, and each skill's last seven days.
class TelaTreinamentoCompleto : public solvira::TrainingScreen {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::TrainingScreen, nextScreen)
    /// Per challenge: `habilidade`, `nomeHabilidade` (the phrase of the challenge's name), `pontuacao`, `sliderFill`.
    STATE(QVariantList, results)
    /// Per skill, a `skillChart`.
    STATE(QVariantList, slotsCompletos)
    STATE(int, pontuacaoMaxima, kPontuacaoMaxima)
    STATE(int, historyMaximum, 2000)
    /// The first run shows an invitation to come back, in place of the reports and the confetti.
    STATE(bool, firstRun)

public:
    void show() override;
    Q_INVOKABLE void NextScreen();

private:
    bool left_ = false;
};

}  // namespace solvira
