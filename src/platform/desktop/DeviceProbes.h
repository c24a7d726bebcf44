#pragma once

#include <QString>
#include <QtGlobal>
#include <algorithm>

namespace solvira {

/// When to look for a sound card again after none was found: once the system says that a device appeared, or else
/// after a wait that doubles with each failure, as looking costs the opening of every device node in turn.
class DeviceProbes {
public:
    static constexpr qint64 kFirstWaitMs = 2 * 60 * 1000;
    static constexpr qint64 kLongestWaitMs = 60 * 60 * 1000;

    /// `nowMs` is any clock that never goes back.
    bool mayProbe(qint64 nowMs) const { return !failed_ || deviceAppeared_ || nowMs >= nextProbeMs_; }

    void failed(qint64 nowMs) {
        nextProbeMs_ = nowMs + wait_;
        wait_ = std::min(wait_ * 2, kLongestWaitMs);
        failed_ = true;
        deviceAppeared_ = false;
    }

    void succeeded() {
        failed_ = deviceAppeared_ = false;
        wait_ = kFirstWaitMs;
    }

    void deviceAppeared() { deviceAppeared_ = true; }

private:
    qint64 wait_ = kFirstWaitMs;
    qint64 nextProbeMs_ = 0;
    bool failed_ = false;
    bool deviceAppeared_ = false;
};

/// Where SDL would find a way to sound: a card among the device nodes, or a sound server's socket in the user's
/// runtime folder or the system's, a server that its client may start itself, or one named in the environment.
struct SoundPlaces {
    QString devices = "/dev";
    QString runtime = defaultRuntimeFolder();
    QString systemRuntime = "/run";
    bool serverMayStart = mayStartSoundServer();

    static QString defaultRuntimeFolder();
    static bool mayStartSoundServer();
};

/// Whether SDL might open a sound device there. Where it cannot, looking would only start every sound system that it
/// knows, and what they take stays in memory for as long as the game.
bool soundMayBeReached(const SoundPlaces& places);

}  // namespace solvira
