#pragma once

#include <QDateTime>

#include "engine/Component.h"

namespace solvira {

/// Counts down to the next day's challenges, and stops at zero.
class MostraTempoProxDesafio : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The time left as rich text ("<b>1h 30min</b>"); empty until the countdown runs.
    STATE(QString, timeLeft)

public:
    /// Starts the countdown to the coming midnight.
    Q_INVOKABLE void ConcluiuDesafio();

protected:
    void onFixedUpdate() override;

private:
    QDateTime nextDate;
    qint64 minutesShown_ = -1;
};

}  // namespace solvira
