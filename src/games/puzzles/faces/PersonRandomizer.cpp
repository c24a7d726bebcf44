/*
 * Draws the person at the start and, on the first request, the emotion. The emotion is drawn once
 * the person has been in view, and the one pictured is also given to the manager, which grades
 * answers against it.
 */
#include "games/puzzles/faces/PersonRandomizer.h"

#include "engine/Random.h"
#include "engine/Table.h"

namespace solvira {

void PersonRandomizer::onStart() {
    Random& random = service<Random>();
    const RostosGameSO& game = table<RostosGameSO>();
    const RostosPersonData& person = random.range(0, 2) == 1 ? game.manData : game.womanData;
    faceSprite = person.faceSprite;
    hairSprite = person.hairSprite;
    shoulderWidth = person.shoulderWidth;
    shirtColor = QColor(random.pick(person.shirtColors));
}

void PersonRandomizer::GenerateEmotion() {
    if (!std::exchange(asked_, true)) startRoutine(showEmotion());
}

Routine PersonRandomizer::showEmotion() {
    auto view = manager->inView(table<RostosLevelsSO>().secondsToNotice);
    co_await view;
    // The state can change during the wait, and StartGame would set it again without checking.
    if (*manager->gameState != RostosGameManager::IDLE) co_return;
    const IEmotion emotion = manager->GenerateEmotion();
    const FacePictures pictures = picturesOf(table<RostosGameSO>(), emotion);
    eyesSprite = pictures.eyes;
    mouthSprite = pictures.mouth;
    manager->StartGame(emotion);
}

}  // namespace solvira
