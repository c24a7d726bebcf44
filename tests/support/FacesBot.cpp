/*
 * Plays one round of the faces game the way a player would: lookAtFace gets past the tutorial and
 * waits for enough of the face, then answer picks a button and confirms it. The game's own
 * components are read to decide what to tap, but the moves themselves are taps.
 */
#include "support/FacesBot.h"

#include "engine/Table.h"
#include "games/puzzles/faces/AnswerSystem.h"
#include "games/puzzles/faces/FaceMaskController.h"

namespace solvira {

void FacesBot::tapAfterThinking(const QString& name) {
    driver().wait(1.5);
    driver().tap(name);
}

void FacesBot::lookAtFace(double share) {
    readDialogue();
    const RostosGameManager& manager = component<RostosGameManager>();
    const FaceMaskController& mask = component<FaceMaskController>();
    const auto seenEnough = [&] {
        const auto open = static_cast<double>(mask.deactivatedCellsList->size());
        // On a grid of 4 by 4, a share of 0.5 waits for 8 open cells. A share of 0 waits only
        // until the game leaves IDLE.
        return *manager.gameState != RostosGameManager::IDLE && open >= share * mask.gridSize * mask.gridSize;
    };
    ASSERT_TRUE(driver().waitUntil(seenEnough, 30));
    if (*manager.gameState == RostosGameManager::UNMASKING) tapAfterThinking("commitButton");
}

void FacesBot::answer(AnswerMatch match, Slips* slips) {
    const AnswerSystem& answers = component<AnswerSystem>();
    const auto buttonOf = [&](const auto& fits) {
        for (const IEmotion& emotion : emotionsOf(table<RostosGameSO>(), EmotionGeneration::ALL)) {
            const qsizetype button = answers.answerButtons->indexOf(emotionPhrase(emotion));
            // Passes over emotions that no button offers, and over the button given as the last
            // answer.
            if (button < 0 || button == answers.lastAnswerButton) continue;
            if (fits(matchOf(component<RostosGameManager>().emotion(), emotion)))
                return QString("answer_%1").arg(button);
        }
        throw DriverError("no button offers such an answer");
    };
    // The search runs again after a slip, so the fitting button is looked up in the state that the
    // wrong tap left.
    if (slips && slips->next()) tapAfterThinking(buttonOf([&](AnswerMatch other) { return other != match; }));
    tapAfterThinking(buttonOf([&](AnswerMatch offered) { return offered == match; }));
    tapAfterThinking("confirmButton");
}

}  // namespace solvira
