/*
 * Prepares the daily challenge through the app's own manager, so that a test can enter a chosen
 * game. Entering stores the level, builds today's set, adjusts the rounds and only then enters the
 * first slot. Closing the other challenges works on whatever set the manager holds at that moment.
 */
#include "support/Training.h"

#include "core/save/GeneralGameManager.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {

DesafioDiarioManager& setTodaysChallenges(const QStringList& names) {
    std::vector<ChallengeType> types;
    for (const QString& name : names) types.push_back(challengeTypeNamed(name));
    // With no stored set, the day logic draws whatever the date.
    DesafioDiarioManager::treinoDiarioData().desafioAtivo.clear();
    DesafioDiarioManager& manager = DesafioDiarioManager::ensure();
    manager.runDayLogic(types);
    manager.VoltouPraCidade();
    return manager;
}

QString enterTraining(const QString& gameID, int trainingLevel, int rounds) {
    playerSave().gameRecord(gameID)->SetHighestTraining(trainingLevel);
    DesafioDiarioManager& manager = setTodaysChallenges({gameID});
    DaySlot& slot = manager.daySlots.front();
    if (rounds > 0) {
        // The target is held both in the slot and in the stored data, so both are changed, before
        // the challenge is entered, to keep them equal.
        slot.progressTarget = rounds;
        manager.treinoDiarioData().desafioTotalFases.front() = static_cast<float>(rounds);
    }
    manager.enterChallenge(0);
    return slot.desafioAtivo->gameSceneToGo();
}

void finishOtherChallenges() {
    DesafioDiarioManager& manager = DesafioDiarioManager::ensure();
    for (int i = 1; i < std::ssize(manager.daySlots); ++i) {
        // The slot is ended as often as it takes to become inactive; completion then follows only
        // for a challenge that is a game.
        const DaySlot& slot = manager.daySlots[i];
        while (slot.active()) manager.endAGame(slot.challengeType);
        if (slot.desafioAtivo->isGame()) manager.completeChallenge(i);
    }
}

}  // namespace solvira
