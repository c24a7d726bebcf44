/*
 * Fills the list once, at construction, wrapping each catalogue entry in a QVariant for QML.
 */
#include "training/level/selection/JogosLivres.h"

#include "training/level/GameCatalog.h"

namespace solvira {

JogosLivres::JogosLivres() {
    QVariantList all;
    for (const GameInfo& game : allGames()) all.append(QVariant::fromValue(game));
    games = all;
}

}  // namespace solvira
