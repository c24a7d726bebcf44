/*
 * Builds the buttons of one tier of levels and opens the race on the chosen one. The choice
 * travels through the preferences: the level key is written and saved before the scene loads.
 */
#include "games/puzzles/race/older/CorridaLevelsInfo.h"

#include "core/save/GeneralGameManager.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "training/level/GameCatalog.h"

namespace solvira {
namespace {

constexpr auto kInfiniteButton = "Infinito";
/// Where the endless race lay when this list was in use.
constexpr int kOlderInfiniteLevel = 11;

QVariantMap levelButton(const QString& name, bool isLocked) {
    return {{"name", name}, {"isLocked", isLocked}};
}

}  // namespace

void CorridaLevelsInfo::onStart() {
    const int highestLevel = playerSave().corrida.highestLevel;
    QVariantList buttons;
    // With highestLevel at 5, "05" is open and "06" locked. A last level below the first gives no
    // numbered buttons.
    for (int level = faseComeco; level <= faseFinal; ++level)
        buttons.append(levelButton(QString::number(level).rightJustified(2, '0'), level > highestLevel));
    if (avancado && service<Preferences>().getInt("infiniteMode") == 1)
        buttons.append(levelButton(kInfiniteButton, false));
    panel = buttons;
}

void CorridaLevelsInfo::setLevelToPlay(int levelID) const {
    const GameInfo& race = gameInfo(Jogo::Corrida);
    service<Preferences>().setInt(race.levelKey(), levelID);
    service<Preferences>().save();
    scenes().load(race.scene);
}

void CorridaLevelsInfo::click(const QString& name) const {
    // "07" reads as 7. A name that is no number gives 0, which LoadLivreData raises to 1.
    setLevelToPlay(name == kInfiniteButton ? kOlderInfiniteLevel : name.toInt());
}

}  // namespace solvira
