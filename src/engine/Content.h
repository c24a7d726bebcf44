#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace solvira {

/// A file of the game's own content is missing or malformed. The message names the file and the field.
struct ContentError : std::runtime_error {
    explicit ContentError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Where a file under data/ lies on this machine: `contentPath("faces/levels.json")`.
QString contentPath(const QString& relativePath = {});

/// The bytes of a file under data/. Throws ContentError.
QByteArray readContent(const QString& relativePath);

}  // namespace solvira
