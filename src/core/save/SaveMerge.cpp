#include "core/save/SaveMerge.h"

#include "core/save/GamesWrapper.h"

namespace solvira {

namespace {
/// A later device copy of another origin must hold more than this many legacy entries beyond the cloud's.
constexpr int kLegacyLead = 4;
}  // namespace

SaveChoice chooseSave(const GamesWrapper& device, const GamesWrapper& cloud, DeviceHistory history) {
    if (cloud.games.empty()) return SaveChoice::DeviceAsCloudIsEmpty;
    if (history.isNew) return SaveChoice::Cloud;
    // Nothing has been uploaded since this device last sent or read the cloud's copy: the device's holds all of it and
    // what came after, whatever its clock said meanwhile. Earlier versions count nothing, and go by the stamps.
    const bool ownEarlierCopy = history.sameUser && cloud.saveCount > 0 && cloud.saveCount <= device.syncedSaveCount &&
                                cloud.saveCount <= device.saveCount;
    if (ownEarlierCopy) {
        return device.saveCount > cloud.saveCount ? SaveChoice::DeviceAsCloudIsOutdated
                                                  : SaveChoice::DeviceAsBothAreAlike;
    }

    const QDateTime deviceTime = GameData::parseData(device.timestamp);
    const QDateTime cloudTime = GameData::parseData(cloud.timestamp);
    if (history.sameUser && deviceTime == cloudTime) return SaveChoice::DeviceAsBothAreAlike;
    const bool trusted = history.sameUser || cloud.dataAmount() + kLegacyLead < device.dataAmount();
    return trusted && deviceTime > cloudTime ? SaveChoice::DeviceAsCloudIsOutdated : SaveChoice::Cloud;
}

}  // namespace solvira
