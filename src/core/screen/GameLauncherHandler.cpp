/*
 * Maps a tile's status to a glyph and opens the game by looking up a scene name in its own scene
 * table.
 */
#include "core/screen/GameLauncherHandler.h"

#include <QMetaEnum>

#include "engine/Log.h"
#include "engine/Table.h"
#include "engine/stage/Scenes.h"

namespace solvira {

QString GameLauncherHandler::getIcon(GAME_STATUS status) {
    static const QStringList kGlyphs{"lock", "file_download", "update"};
    // `value` gives an empty string beyond the list, which covers `AVAILABLE`.
    return kGlyphs.value(status);
}

void GameLauncherHandler::interact() {
    logInfo("Interacting with " + objectName() + ". Status: " + QMetaEnum::fromType<GAME_STATUS>().valueToKey(status));
    if (status != AVAILABLE) return;
    try {
        // The filter is case-sensitive and matches "Main" anywhere in a key.
        const QStringList mainScenes = TableValue::load(*assetName + "/scenes.json").keys().filter("Main");
        if (mainScenes.isEmpty()) {
            logWarning("No Main Scene found.");
        } else {
            scenes().load(mainScenes.first());
        }
    } catch (const ContentError&) {
        logError("Failed to load AssetBundle!");
    }
}

}  // namespace solvira
