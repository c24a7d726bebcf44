#pragma once

#include <QHash>
#include <chrono>

#include "cloud/CloudError.h"

namespace solvira {

/// The kinds of request that the embedded cloud serves.
enum class CloudRequest {
    DependencyCheck,
    Auth,
    DocumentRead,
    DocumentWrite,
    FileDownload,
    FileWrite,
    RealtimeRead,
    RealtimeWrite,
    RemoteConfig,
};

/// Trouble that a test injects into the embedded cloud, through `EmbeddedCloud::faults()`.
struct CloudFaults {
    /// Requests fail as `Unavailable`, although the device believes it is online.
    bool offline = false;
    /// How long an answer takes. The request itself takes effect when it is made.
    std::chrono::milliseconds delay{0};
    /// Requests of these kinds fail, without effect, until the entry is removed.
    QHash<CloudRequest, CloudError::Code> failing;
};

}  // namespace solvira
