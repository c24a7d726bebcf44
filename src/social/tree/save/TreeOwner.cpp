#include "social/tree/save/TreeOwner.h"

#include <QDir>
#include <QFile>

#include "engine/App.h"
#include "engine/Log.h"
#include "platform/Files.h"
#include "social/tree/save/ArvoreSaveManager.h"
#include "social/tree/save/TreePhotos.h"

namespace solvira::TreeOwner {

namespace {

QString notePath() {
    return service<Files>().path(QString(ArvoreSaveManager::nameFile) + ".owner");
}

QString waitingFolder(const QString& userId) {
    // In hexadecimal, because the id comes from outside and must not shape the path.
    return service<Files>().path("trees/" + (userId.isEmpty() ? "guest" : QString(userId.toUtf8().toHex())));
}

bool moveTree(const QDir& from, const QDir& to) {
    const QString tree = ArvoreSaveManager::nameFile;
    for (const QString& name : from.entryList({tree, tree + ".damaged*", TreePhotos::kNamePattern}, QDir::Files)) {
        QFile::remove(to.filePath(name));
        if (!to.mkpath(".") || !QDir().rename(from.filePath(name), to.filePath(name))) {
            logError(QString("Could not move %1 to %2").arg(from.filePath(name), to.path()));
            return false;
        }
    }
    return true;
}

}  // namespace

QString current() {
    return QString::fromUtf8(Files::read(notePath()).value_or(QByteArray()));
}

void set(const QString& userId) {
    if (userId != current()) Files::replace(notePath(), userId.toUtf8());
}

bool hasWaitingTree(const QString& userId) {
    return QDir(waitingFolder(userId)).exists(ArvoreSaveManager::nameFile);
}

void switchTo(const QString& userId) {
    const QDir inUse(service<Files>().dataFolder());
    // The note changes between the two moves, so that a kill never leaves one user's tree under another's name.
    if (current() != userId && moveTree(inUse, waitingFolder(current()))) set(userId);
    if (current() == userId) moveTree(waitingFolder(userId), inUse);
}

}  // namespace solvira::TreeOwner
