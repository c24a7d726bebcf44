/*
 * Stores progress and guards the level table's bounds, which the typed records rely on before
 * indexing.
 */
#include "core/save/records/GameRecord.h"

#include "engine/Log.h"

namespace solvira {

void GameRecord::SetHighestLevel(int level) {
    // The value is stored as given, so a lower level replaces a higher one.
    highestLevel = level;
    dirty = true;
    if (logsProgress_) logInfo(QString("salvou highest level livre %1").arg(level));
}

void GameRecord::SetHighestTraining(int level) {
    highestTraining = level;
    dirty = true;
    if (logsProgress_) logInfo(QString("salvou highest training %1").arg(level));
}

bool GameRecord::checkIndex(int index) {
    const bool valid = index >= 0 && index < kLevels;
    // Index 35 passes and 36 is logged.
    if (!valid) logWarning(QString("There is no level record at index %1.").arg(index));
    return valid;
}

}  // namespace solvira
