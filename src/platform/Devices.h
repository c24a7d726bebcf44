#pragma once

#include <QString>

#include "engine/text/Phrases.h"

namespace solvira {

/// Provides Settings, Files and Preferences. Empty arguments choose the defaults. Throws SettingsError.
void provideStorage(const QString& dataFolder, const QString& settingsFile);

/// Provides every other device service for a Linux desktop. None of them touches its device before it is used.
void provideDesktopDevices();

/// Provides them for the driver and the tests: nothing leaves the data folder, and headless/Headless.h says what the
/// game asked for. The sheets are the desktop's.
void provideHeadlessDevices(Language deviceLanguage);

}  // namespace solvira
