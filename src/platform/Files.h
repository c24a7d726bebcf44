#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace solvira {

/// The player's data folder, and whole-file access that a crash or a full disk cannot leave half done.
class Files {
public:
    /// Uses `dataFolder`, creating it when it is missing.
    explicit Files(const QString& dataFolder);

    /// "solvira" in the user's XDG data home.
    static QString defaultDataFolder();

    /// The absolute path of the data folder, without a trailing slash.
    const QString& dataFolder() const { return dataFolder_; }
    /// The absolute path of `name` (which may hold subfolders) in the data folder.
    QString path(const QString& name) const;

    /// The whole file; nothing when it is missing or unreadable.
    static std::optional<QByteArray> read(const QString& path);
    /// Writes an owner-only file in one step, creating its folder. On failure: logs, keeps the old file, returns false.
    static bool replace(const QString& path, const QByteArray& contents);
    /// Renames an unusable file to "<path>.damaged" (numbered if taken) and returns that path; empty on failure.
    static QString setAside(const QString& path);

private:
    QString dataFolder_;
};

}  // namespace solvira
