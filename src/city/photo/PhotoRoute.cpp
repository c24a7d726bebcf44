/*
 * Picks the scene that follows a photo: a garden win leads straight to the next level's scene,
 * while a win in another game returns to that game's scene with the next level to store.
 */
#include "city/photo/PhotoRoute.h"

#include "training/difficulty/Nivel.h"
#include "training/level/GameCatalog.h"

namespace solvira {

QStringList photoIds() {
    return {"Corrida", "Gatinhos", "Jardim", "Mercado", kExercisesId};
}

std::optional<PhotoRoute> routeAfterPhoto(const QString& gameID, const QString& fase) {
    static const PhotoRoute kHouse{"Casa 3"};
    if (!photoIds().contains(gameID)) return std::nullopt;
    if (gameID == kExercisesId) return kHouse;

    // The lookup is not tested for null, so a game id listed in photoIds needs an entry in the
    // catalog too.
    const GameInfo& game = *findGame(gameID);
    const int level = fase.toInt();
    if (level < 1) return PhotoRoute{game.selectorScene()};
    if (game.jogo == Jogo::Jardim) return level >= kLastLevel ? kHouse : PhotoRoute{game.sceneOfLevel(level + 1)};
    // The cap comes before the + 1, so winning kLastLevel offers kLastLevel again.
    return PhotoRoute{game.scene, game.levelKey(), game.storedLevel(std::min(level, kLastLevel - 1) + 1)};
}

QString selectorAfterPhoto(const QString& gameID) {
    if (gameID == kExercisesId) return "Seleciona_Exercicios";
    const GameInfo* game = findGame(gameID);
    return game ? game->selectorScene() : "Seleciona_JogosLivres";
}

}  // namespace solvira
