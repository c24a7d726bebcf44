#pragma once

namespace solvira {

struct GamesWrapper;

enum class SaveChoice {
    Cloud,
    /// The cloud copy holds no legacy record, which is how a copy that never reached the hub looks.
    DeviceAsCloudIsEmpty,
    DeviceAsCloudIsOutdated,
    DeviceAsBothAreAlike,
};

/// What is known about the device's container beyond its contents.
struct DeviceHistory {
    /// It was made by this load, for want of a readable file.
    bool isNew = false;
    /// It was last reconciled with the cloud copy of the same user.
    bool sameUser = false;
};

/// Which of two containers the player goes on with. The later one cannot simply win: a new installation stamps its
/// blank save with the present time.
SaveChoice chooseSave(const GamesWrapper& device, const GamesWrapper& cloud, DeviceHistory history);

}  // namespace solvira
