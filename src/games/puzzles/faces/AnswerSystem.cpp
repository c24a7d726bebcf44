/*
 * Draws the answers once, tracks the chosen button and passes the confirmed emotion to the
 * manager. A button's number indexes both generatedEmotions and answerButtons, so the two must
 * keep the same order.
 */
#include "games/puzzles/faces/AnswerSystem.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Table.h"

namespace solvira {

void AnswerSystem::SetupAnswers() {
    // Enabling the item again keeps the drawn answers, so lastAnswerButton still bars the same
    // emotion.
    if (!generatedEmotions.empty()) return;
    generatedEmotions = drawAnswers(table<RostosGameSO>(), manager->currentLevel().emocoesPossiveis, manager->emotion(),
                                    kButtonCount, service<Random>());
    QStringList phrases;
    for (const IEmotion& emotion : generatedEmotions) phrases.append(emotionPhrase(emotion));
    answerButtons = phrases;
}

void AnswerSystem::SetAnswer(int button) {
    if (button < 0 || button >= std::ssize(generatedEmotions) || button == lastAnswerButton) return;
    currentButton = button == currentButton ? -1 : button;
}

void AnswerSystem::Answer() {
    if (currentButton < 0) {
        logInfo("Nenhuma resposta escolhida!");
        return;
    }
    lastAnswerButton = currentButton;
    currentButton = -1;
    manager->Answer(generatedEmotions[lastAnswerButton]);
}

}  // namespace solvira
