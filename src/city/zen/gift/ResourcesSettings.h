#pragma once

#include "city/zen/gift/GiftTimer.h"

namespace solvira {

/// The daily gift: its timer starts when the day's challenges are done, and a player's first one needs no timer.
class ResourcesSettings : public solvira::GiftTimer {
    Q_OBJECT
    QML_ELEMENT
    /// The timer runs and has not elapsed.
    STATE(bool, waiting)
    STATE(int, hoursLeft)
    STATE(int, minutesLeft)
    STATE(int, percent)

public:
    void AttScreeens() override;

protected:
    void onEnable() override;
    void onStart() override;
    void SetResourceState() override;
    void DeleteTimerSave() override;
    double revealInterval() const override;
};

}  // namespace solvira
