/*
 * Decides whether a request gets through: a failure injected for its kind comes first, then being
 * offline, injected or real, refuses anything but the dependency check.
 */
#include "cloud/embedded/EmbeddedServer.h"

#include "engine/App.h"
#include "engine/Reachability.h"

namespace solvira {

void EmbeddedServer::admit(CloudRequest request) const {
    if (faults.failing.contains(request)) throw CloudError(faults.failing[request], "Injected failure.");
    const bool offline = faults.offline || !service<Reachability>().isOnline();
    if (offline && request != CloudRequest::DependencyCheck) {
        throw CloudError(CloudError::Code::Unavailable, "The device is offline.");
    }
}

}  // namespace solvira
