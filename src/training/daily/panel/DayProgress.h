#pragma once

#include "engine/Component.h"

namespace solvira {

/// How much of the day's set is done, for a progress bar and for the hub's training slot.
class DayProgress : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, total)
    STATE(int, finished)
    STATE(int, percentage)
    /// Every challenge of the day is finished.
    STATE(bool, complete)

public:
    /// One of the two is emitted at every refresh.
    Q_SIGNAL void acabouTreino();
    Q_SIGNAL void naoAcabouTreino();

protected:
    void onEnable() override;

private:
    void UpdateProgressTarget();
};

}  // namespace solvira
