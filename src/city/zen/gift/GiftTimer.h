#pragma once

#include <QDateTime>
#include <QVariantList>

#include "engine/Component.h"

namespace solvira {

/// What the waiting panel shows.
struct GiftWait {
    int hoursLeft = 0;
    int minutesLeft = 0;
    int percent = 0;
};

GiftWait giftWait(int totalMinutes, qint64 elapsedSeconds);

/// The timer between a finished day and its gift, and the opening of that gift.
class GiftTimer : public solvira::Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// The gift can be taken now.
    STATE(bool, resourceReceiveActive)
    /// The screen with the box is up.
    STATE(bool, resourceScreen)
    /// The drops revealed so far, as `Resource::shown` gives them.
    STATE(QVariantList, resourceIcons)

public:
    /// Starts the timer unless it runs.
    Q_INVOKABLE void CreateTimerResource();
    /// Opens the gift: credits it, reveals it and marks it as taken.
    Q_INVOKABLE void ShowResourceScreen();
    /// Credits a gift without showing it or marking it as taken.
    Q_INVOKABLE void AddResource();
    Q_INVOKABLE void SetResourceRewardMultiplier(int multiplier);
    /// Looks at the timer again.
    Q_INVOKABLE virtual void AttScreeens() { resourceReceiveActive = CheckTimerResource(); }

    /// `value` as a percentage of `total`, from 0 to 100.
    static double PercentCalc(double total, double value);

protected:
    void onStart() override;

    virtual void SetResourceState() { AttScreeens(); }
    virtual void DeleteTimerSave();
    /// The pause between two revealed drops.
    virtual double revealInterval() const { return 0; }

    /// Whether the timer runs and has elapsed.
    static bool CheckTimerResource();
    /// Seconds since the timer started; 0 when none runs. A start that cannot be read becomes now.
    static qint64 TimerCount();

private:
    static void SaveTimerResource();
    Routine ShowResource();
};

/// The timer for a tutorial scene: it never starts by itself, knows no first gift, and reveals the drops at once.
class TutResources : public solvira::GiftTimer {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace solvira
