/*
 * Copies the manager's progress into state at each change. onEnable also refreshes at once, so the
 * values don't wait for the next change.
 */
#include "training/daily/panel/DayProgress.h"

#include "training/daily/DesafioDiarioManager.h"

namespace solvira {

void DayProgress::onEnable() {
    listen(DesafioDiarioManager::changed, &DayProgress::UpdateProgressTarget);
    UpdateProgressTarget();
}

void DayProgress::UpdateProgressTarget() {
    const DesafioDiarioManager* manager = DesafioDiarioManager::instance();
    // Without a manager the old values stay and neither signal is emitted.
    if (!manager) return;
    total = static_cast<int>(manager->daySlots.size());
    finished = manager->GetTrainingProgress();
    percentage = manager->GetTrainingPercentage();
    complete = manager->checkDailyComplete();
    if (complete) {
        Q_EMIT acabouTreino();
    } else {
        Q_EMIT naoAcabouTreino();
    }
}

}  // namespace solvira
