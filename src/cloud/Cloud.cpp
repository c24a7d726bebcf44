/*
 * Holds the three services that Cloud itself owns, behind a pointer so that the header needs only
 * their forward declarations.
 */
#include "cloud/Cloud.h"

#include "cloud/LocalServices.h"

namespace solvira {

struct Cloud::Local {
    CrashReporting crashReporting;
    PushMessaging push;
    Advertising advertising;
};

Cloud::Cloud() : local_(std::make_unique<Local>()) {}

// Defined here because unique_ptr can delete Local only where that type is complete.
Cloud::~Cloud() = default;

CrashReporting& Cloud::crashReporting() {
    return local_->crashReporting;
}

PushMessaging& Cloud::push() {
    return local_->push;
}

Advertising& Cloud::advertising() {
    return local_->advertising;
}

}  // namespace solvira
