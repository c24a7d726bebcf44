/*
 * Decides when the daily gift can be taken and how long the wait still is. Changes in the daily
 * challenges go through SetResourceState(), which refreshes the state and may start the timer; a
 * repeating call to AttScreeens() keeps the countdown current in between.
 */
#include "city/zen/gift/ResourcesSettings.h"

#include "city/zen/model/ResourcesScriptableObject.h"
#include "core/save/GeneralGameManager.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {

namespace {

constexpr double kRefreshSeconds = 60;

bool dayIsComplete() {
    const DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    return daily && daily->diaCompleto() && daily->checkDailyComplete();
}

}  // namespace

void ResourcesSettings::onEnable() {
    listen(DesafioDiarioManager::changed, &ResourcesSettings::SetResourceState);
    listen(DesafioDiarioManager::dayCompleted, &ResourcesSettings::SetResourceState);
}

void ResourcesSettings::onStart() {
    GiftTimer::onStart();
    invokeRepeating(kRefreshSeconds, kRefreshSeconds, [this] { AttScreeens(); });
}

void ResourcesSettings::SetResourceState() {
    AttScreeens();
    const bool takenToday = DesafioDiarioManager::treinoDiarioData().resourceAlreadyReceived;
    // Relies on the refresh above: a gift that can be taken already, the first one included, keeps
    // a new timer from starting.
    if (!resourceReceiveActive && !takenToday && dayIsComplete()) CreateTimerResource();
}

void ResourcesSettings::AttScreeens() {
    const bool elapsed = CheckTimerResource();
    // The first gift counts as ready until DeleteTimerSave() sets onBoardingResourceReceive; from
    // then on only an elapsed timer makes one ready.
    resourceReceiveActive = elapsed || !playerSave().onboarding.onBoardingResourceReceive;
    waiting = !resourceReceiveActive && DesafioDiarioManager::treinoDiarioData().resourceRequestActive;

    const GiftWait wait = giftWait(ResourcesScriptableObject::instance().timerMinutes(), TimerCount());
    hoursLeft = wait.hoursLeft;
    minutesLeft = wait.minutesLeft;
    percent = wait.percent;
}

void ResourcesSettings::DeleteTimerSave() {
    GiftTimer::DeleteTimerSave();
    playerSave().onboarding.onBoardingResourceReceive = true;
}

double ResourcesSettings::revealInterval() const {
    return ResourcesScriptableObject::instance().spawnTimeIntervalSeconds;
}

}  // namespace solvira
