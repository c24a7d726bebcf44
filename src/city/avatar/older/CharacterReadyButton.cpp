/*
 * Closes the screen by two routes to the same scene: one reports the visit and stores the look,
 * the other only changes scene. The reported duration runs from the component's start.
 */
#include "city/avatar/older/CharacterReadyButton.h"

#include "core/analytics/EventsHandler.h"
#include "engine/stage/Scenes.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {

void CharacterReadyButton::click() {
    EventsHandler::instance().newEvent("personagem_custom",
                                       {{"duration", timeCount.seconds()},
                                        {"hairColor", colorText(avatar->getColor(BODY_PARTS::CABELO))},
                                        {"skinColor", colorText(avatar->getColor(BODY_PARTS::PELE))},
                                        {"bodyType", avatar->bodyIndexes[0]}});
    if (DesafioDiarioManager* daily = DesafioDiarioManager::instance()) daily->endAGame("Personagem", "");
    // The look is stored before the scene change is asked for; cancel() skips this step and both
    // reports.
    avatar->saveBodyIndexes();
    scenes().load(mainLevel);
}

void CharacterReadyButton::cancel() {
    scenes().load(mainLevel);
}

}  // namespace solvira
