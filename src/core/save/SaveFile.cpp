/*
 * Reads and replaces the device's save and keeps the small note files beside it. The direct `read`
 * and `write` first drain the background writer, so neither crosses a text that is still queued.
 * The owner note is tied to the save: it is dropped as soon as the save turns out to be missing or
 * unreadable.
 */
#include "core/save/SaveFile.h"

#include <QFile>

#include "core/save/FileEncryption.h"
#include "engine/App.h"
#include "platform/Files.h"

namespace solvira::SaveFile {

namespace {

QString ownerPath() {
    return service<Files>().path("game_data.owner");
}

QString forgottenPath() {
    return service<Files>().path("game_data.forgotten");
}

/// The save's writes of this run.
struct Writer : WriteBehind {};

}  // namespace

QString path() {
    return service<Files>().path("game_data.json");
}

std::optional<GamesWrapper> read() {
    finishWriting();
    const QByteArray contents = Files::read(path()).value_or(QByteArray());
    std::optional<GamesWrapper> save;
    if (QFile::exists(path())) save = GamesWrapper::parse(QString::fromUtf8(contents));
    if (save) return save;
    // The note vouches for the contents of this file. Left in place, it would make the blank save
    // that follows look reconciled with that user.
    setOwner({});
    if (QFile(path()).size() > 0) Files::setAside(path());
    return std::nullopt;
}

bool write(const QString& saveJson) {
    finishWriting();
    return writeEnciphered(path(), saveJson);
}

void writeBehind(WriteBehind::Text saveJson, QObject* receiver, WriteBehind::Written written) {
    service<Writer>().write(path(), std::move(saveJson), savePassPhrase(), receiver, std::move(written));
}

void finishWriting() {
    // Looks the writer up instead of asking for the service, as without one there is nothing to
    // wait for.
    if (Writer* writer = App::current().find<Writer>()) writer->finish();
}

QString owner() {
    return QString::fromUtf8(Files::read(ownerPath()).value_or(QByteArray()));
}

void setOwner(const QString& userId) {
    if (userId.isEmpty()) {
        QFile::remove(ownerPath());
    } else if (userId != owner()) {
        Files::replace(ownerPath(), userId.toUtf8());
    }
}

bool markForgotten() {
    return Files::replace(forgottenPath(), "1");
}

bool takeForgottenMark() {
    // True only when the mark was there and is now deleted, so one mark is reported once.
    return QFile::exists(forgottenPath()) && QFile::remove(forgottenPath());
}

bool keepDamagedCloudCopy(const QByteArray& contents) {
    const QString copy = service<Files>().path("cloud_game_data.json");
    return Files::replace(copy, contents) && !Files::setAside(copy).isEmpty();
}

}  // namespace solvira::SaveFile
