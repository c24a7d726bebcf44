#include "app/Wiring.h"

#include "app/Application.h"

namespace solvira {

void provideServices([[maybe_unused]] const LaunchOptions& options) {
    // Devices

    // Cloud
}

void connectFeatures() {
    // Save and accounts

    // Navigation and sound

    // Training

    // City

    // Social
}

}  // namespace solvira
