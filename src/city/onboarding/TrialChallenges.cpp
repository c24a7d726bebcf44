/*
 * Moves the two trial slots through training, completion and reset by editing the daily manager's
 * rows and record directly.
 */
#include "city/onboarding/TrialChallenges.h"

#include "core/save/records/TreinoDiarioData.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {
namespace {

constexpr int kKittensSlot = 0;
constexpr int kGardenSlot = 1;

DesafiosClass* trial(int slot) {
    const DesafioDiarioManager* daily = DesafioDiarioManager::instance();
    return daily && slot < std::ssize(daily->daySlots) ? daily->daySlots[slot].desafioAtivo : nullptr;
}

}  // namespace

void markKittensPlayed() {
    DesafiosClass* kittens = trial(kKittensSlot);
    if (!kittens) return;
    kittens->active = false;
    // Before any challenge has been counted, training stays on and `closeTrials` still counts the
    // kittens; from a total of 1 on, both flags are off and it skips them.
    kittens->training = DesafioDiarioManager::treinoDiarioData().totalConcluido == 0;
}

void enterGardenTrial() {
    if (DesafiosClass* garden = trial(kGardenSlot)) garden->training = true;
}

void closeTrials() {
    for (const int slot : {kKittensSlot, kGardenSlot}) {
        // Its last round makes a challenge inactive, but only closing it takes it out of training.
        const DesafiosClass* row = trial(slot);
        if (row && (row->active || row->training)) DesafioDiarioManager::instance()->completeChallenge(slot);
    }
}

void forgetTrialRounds() {
    TreinoDiarioData& record = DesafioDiarioManager::treinoDiarioData();
    // The longer list sets the size: 0 stored entries and 3 active slots give three zeros.
    record.progressoDesafio.assign(std::max(record.progressoDesafio.size(), record.desafioAtivo.size()), 0);
    record.dirty = true;
}

}  // namespace solvira
