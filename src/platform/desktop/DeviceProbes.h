#pragma once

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

}  // namespace solvira
