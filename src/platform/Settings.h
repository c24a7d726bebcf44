#pragma once

#include <QString>
#include <QVariantMap>
#include <stdexcept>

namespace solvira {

/// A settings file that cannot be used; the message names the file and the key.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Settings of the build: a JSON file laid over the defaults of SettingsDefaults.cpp.
/// Keys are dotted paths; a file may write "cloud.embeddedPath" or {"cloud": {"embeddedPath": ...}}.
class Settings {
public:
    /// The built-in defaults.
    Settings();
    /// The defaults overridden by the file at `path`. Throws SettingsError.
    static Settings load(const QString& path);

    /// These three read a key of the defaults table; any other key is a programming error and throws.
    QString text(const QString& key) const;
    int integer(const QString& key) const;
    bool flag(const QString& key) const;

    /// Overrides one key. Throws SettingsError for an unknown key or an unacceptable value.
    void set(const QString& key, const QVariant& value);

private:
    QVariantMap values_;
};

}  // namespace solvira
