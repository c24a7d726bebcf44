/*
 * Works out where each card stands, starting from posYIni again on every choice.
 */
#include "core/navigation/ChooseGame.h"

#include "core/save/GeneralGameManager.h"

namespace solvira {

void ChooseGame::onStart() {
    conectado = GeneralGameManager::instance().inited();
    positions = posYIni;
}

void ChooseGame::showGame(int index) {
    if (index == 0 && !conectado) return;
    QVariantList placed = posYIni;
    for (qsizetype game = 0; game < placed.size(); ++game) {
        // With index 1 and four cards, cards 2 and 3 move; a card without an entry in posYFinal
        // keeps its resting point.
        if (game > index) placed[game] = posYFinal->value(game, placed[game]);
    }
    positions = placed;
}

}  // namespace solvira
