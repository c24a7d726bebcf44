/*
 * Resolves names inside the data folder and reads, replaces or sets aside whole files. The last
 * three are static and take full paths, so they also work outside that folder.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "engine/Log.h"

namespace solvira {

// Made absolute once, so a later change of the working directory does not move the folder.
Files::Files(const QString& dataFolder) : dataFolder_(QDir(dataFolder).absolutePath()) {
    if (!QDir().mkpath(dataFolder_)) logError("Could not create the data folder " + dataFolder_);
}

QString Files::defaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/solvira";
}

QString Files::path(const QString& name) const {
    return dataFolder_ + '/' + name;
}

std::optional<QByteArray> Files::read(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray contents = file.readAll();
    // readAll() cannot report a failure itself, so this check keeps a partly read file from
    // passing as whole. An empty file is still a valid result.
    if (file.error() != QFile::NoError) return std::nullopt;
    return contents;
}

bool Files::replace(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Contents go to a temporary file that takes the old one's place only in commit(); on any
    // earlier exit it is discarded and the old file stays.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // Restricted before the first byte is written, so the contents are not readable by others
        // in the meantime.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // Flushing first matters: commit() would not notice that the last buffer did not fit on the disk.
        if (file.write(contents) == contents.size() && file.flush() && file.commit()) return true;
    }
    logError(QString("Could not write %1: %2").arg(path, file.errorString()));
    return false;
}

QString Files::setAside(const QString& path) {
    QString target = path + ".damaged";
    // Tries "x.damaged", "x.damaged2", "x.damaged3" and so on, since QFile::rename() refuses to
    // overwrite a file.
    for (int number = 2; QFile::exists(target); ++number) target = path + ".damaged" + QString::number(number);
    if (!QFile::rename(path, target)) {
        logError(path + " cannot be used, and could not be set aside");
        return {};
    }
    logWarning(QString("%1 cannot be used; it was kept as %2").arg(path, target));
    return target;
}

}  // namespace solvira
