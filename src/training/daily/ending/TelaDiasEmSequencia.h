#pragma once

#include <QList>

#include "training/daily/TrainingScreen.h"

namespace solvira {

/// The completed days of this Monday-to-Sunday week, and the run of them that reaches today.
class TelaDiasEmSequencia : public solvira::TrainingScreen {
    Q_OBJECT
    QML_ELEMENT
    /// Shows the latest mark with the others, instead of a moment later.
    STATE(bool, mostrarSemDelay)
    /// Today, from 0 for Monday.
    STATE(int, dias)
    STATE(QList<bool>, checksCompletados)
    /// Negative until the number is shown.
    STATE(int, streak, -1)

public:
    void show() override;
};

}  // namespace solvira
