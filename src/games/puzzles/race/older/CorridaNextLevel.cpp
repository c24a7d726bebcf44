/*
 * Moves the stored race level one step on and can reload the race there.
 */
#include "games/puzzles/race/older/CorridaNextLevel.h"

#include "engine/App.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "training/difficulty/Nivel.h"
#include "training/level/GameCatalog.h"

namespace solvira {

void CorridaNextLevel::advanceLevelKey() {
    Preferences& store = service<Preferences>();
    const QString key = gameInfo(Jogo::Corrida).levelKey();
    // 5 becomes 6 and 36 becomes 37, the endless race, where it stays; a missing key counts as 1.
    store.setInt(key, std::min(store.getInt(key, 1), kLastLevel) + 1);
    store.save();
}

void CorridaNextLevel::onClick() const {
    advanceLevelKey();
    scenes().load(gameInfo(Jogo::Corrida).scene);
}

}  // namespace solvira
