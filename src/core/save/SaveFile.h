#pragma once

#include <optional>

#include "core/save/GamesWrapper.h"
#include "core/save/WriteBehind.h"

namespace solvira {

/// The device's copy of the save, "game_data.json", and the note of whose cloud copy it was last reconciled with.
namespace SaveFile {

QString path();
/// The stored container. Nothing when the file is missing or unreadable; an unreadable one is set aside first.
std::optional<GamesWrapper> read();
/// Replaces the file in one step with a container's JSON, after any write still queued. On failure: logs, keeps the
/// old file, returns false.
bool write(const QString& saveJson);
/// Makes the JSON and replaces the file with it on a thread of its own, after any write still queued; a text queued
/// while another waits replaces it. `written` is then called from the event loop, while `receiver` lives, with the
/// file's new contents, or nothing when the write failed (logged; the old file stays), and the JSON. A text that was
/// replaced gets no call.
void writeBehind(WriteBehind::Text saveJson, QObject* receiver, WriteBehind::Written written);
/// Waits for the writes queued, then makes their calls. Reading and writing the file here do so first.
void finishWriting();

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
