#pragma once

namespace solvira {

struct LaunchOptions;

/// Provides the device services and the cloud.
void provideServices(const LaunchOptions& options);

/// Makes the persistent components, and connects the lower layers to what they need of the higher ones.
void connectFeatures();

}  // namespace solvira
