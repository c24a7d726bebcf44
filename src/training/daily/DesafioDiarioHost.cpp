/*
 * Takes down the notifications on display when the scene starts, cancels the pending reminders
 * where the scene will renew them, and then has the manager, made here if none is live, run its
 * day logic.
 */
#include "training/daily/DesafioDiarioHost.h"

#include "platform/Notifications.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/reminders/NotificationManager.h"

namespace solvira {
namespace {

constexpr int kBeforeTheScene = -100;

}  // namespace

DesafioDiarioHost::DesafioDiarioHost(QObject* parent) : Component(parent) {
    setOrder(kBeforeTheScene);
}

void DesafioDiarioHost::onStart() {
    service<Notifications>().cancelAllDisplayed();
    if (showNotification && NotificationManager::notificationsOn()) service<Notifications>().cancelAllScheduled();

    std::vector<ChallengeType> types;
    if (selecaoManualDesafios) {
        for (const QString& name : *desafioManual) types.push_back(challengeTypeNamed(name));
    }
    DesafioDiarioManager::ensure().runDayLogic(types);
}

}  // namespace solvira
