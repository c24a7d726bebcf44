/*
 * Finds the game's data files relative to the executable and reads them whole into memory.
 */
#include "engine/Content.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace solvira {

QString contentPath(const QString& relativePath) {
    // Fixed at the first call, which needs the application object to exist already.
    static const QDir root(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/solvira"));
    return QDir::cleanPath(root.filePath(relativePath));
}

QByteArray readContent(const QString& relativePath) {
    QFile file(contentPath(relativePath));
    if (!file.open(QIODevice::ReadOnly)) throw ContentError(relativePath + ": " + file.errorString());
    return file.readAll();
}

}  // namespace solvira
