/*
 * Copies one of the manager's day slots into state and opens its challenge on request. LoadSlotUI
 * and ChangeScene both look the slot up through row, so no pointer is kept between calls.
 */
#include "training/daily/panel/SlotDesafio.h"

#include "engine/Log.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {

void SlotDesafio::onEnable() {
    listen(DesafioDiarioManager::changed, &SlotDesafio::LoadSlotUI);
    LoadSlotUI();
}

const DesafiosClass* SlotDesafio::row() const {
    const DesafioDiarioManager* manager = DesafioDiarioManager::instance();
    // With 3 slots, 0 to 2 pass and 3 gives null; std::ssize is signed, like `slotNum`.
    if (!manager || slotNum < 0 || slotNum >= std::ssize(manager->daySlots)) return nullptr;
    return manager->daySlots[slotNum].desafioAtivo;
}

void SlotDesafio::LoadSlotUI() {
    logInfo("Trying to load slot UI!");
    const DesafiosClass* challenge = row();
    if (!challenge) return;
    logInfo("Loading slot UI!");
    logInfo("Icon: " + challenge->icon);
    iconImage = challenge->icon;
    iconColor = challenge->iconColor;
    challengeName = challenge->challengeName;
    nameMission = challenge->skillLabel();
    description = challenge->challengeDescription;
    concluido = !challenge->active;
}

void SlotDesafio::ChangeScene() {
    const DesafiosClass* challenge = row();
    // A finished challenge can't be entered from here. A row that isn't null also proves that the
    // manager exists, so it is used below without a check.
    if (!challenge || !challenge->active) return;
    service<Preferences>().setInt("desafiosAberto", 1);
    DesafioDiarioManager::instance()->enterChallenge(slotNum);
    scenes().load(challenge->sceneToGo());
}

}  // namespace solvira
