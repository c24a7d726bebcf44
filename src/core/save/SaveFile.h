#pragma once

#include <optional>

#include "core/save/GamesWrapper.h"

namespace solvira {

/// The device's copy of the save, "game_data.json", and the note of whose cloud copy it was last reconciled with.
namespace SaveFile {

QString path();
/// The stored container. Nothing when the file is missing or unreadable; an unreadable one is set aside first.
std::optional<GamesWrapper> read();
/// Replaces the file in one step with a container's JSON. On failure: logs, keeps the old file, returns false.
bool write(const QString& saveJson);

/// The user whose cloud copy this file was last reconciled with; empty when there is none.
QString owner();
/// An empty id drops the note.
void setOwner(const QString& userId);

/// Notes that the player asked to be forgotten on this device. False when that failed.
bool markForgotten();
/// Whether that was noted, which it forgets.
bool takeForgottenMark();

/// Keeps an unreadable cloud copy in the data folder, before it may be uploaded over. False when that failed.
bool keepDamagedCloudCopy(const QByteArray& contents);

}  // namespace SaveFile
}  // namespace solvira
