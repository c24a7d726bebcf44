/*
 * Draws the values of the answer buttons around the right count and passes the chosen one to the
 * manager on confirmation.
 */
#include "games/puzzles/cards/ContadorAnswerConfig.h"

#include "engine/Random.h"
#include "games/puzzles/cards/ContadorRules.h"

namespace solvira {

void ContadorAnswerConfig::onStart() {
    valores = drawAnswers(gameManager->numeroCartasCertas, gameManager->contadorDif().answerRange, service<Random>());
    // Buying a second try clears the choice, so that the wrong answer is not confirmed again
    // without a new pick.
    connect(gameManager, &ContadorManager::spentAnswerChanged, this, [this] { valorUsuario = 0; });
}

void ContadorAnswerConfig::ContadorConfirmAnswer() {
    if (valorUsuario != 0) gameManager->ContadorResposta(valorUsuario);
}

}  // namespace solvira
