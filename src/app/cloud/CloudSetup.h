#pragma once

#include <QString>
#include <memory>

namespace solvira {

class Cloud;
class SessionStore;
class Settings;
struct Browser;

/// The cloud that the settings choose: Firebase when they name a project, otherwise the embedded one, in the file that
/// they name or else in `usualDatabase`.
std::unique_ptr<Cloud> makeCloud(const Settings& settings, const QString& dataFolder, const QString& usualDatabase,
                                 std::unique_ptr<SessionStore> sessionStore, const Browser& browser);

/// Provides the `Cloud` service and its sign-in sheet; the device services must stand. Unless the settings say
/// otherwise, a headless run keeps its embedded cloud in its own data folder, away from the user's accounts.
void provideCloud(bool headless);

}  // namespace solvira
