#pragma once

#include <QString>
#include <QTimer>
#include <map>
#include <variant>

#include "engine/Json.h"

namespace solvira {

/// Small per-device state under fixed keys. Changes reach the disk by themselves, shortly after and at exit.
/// A key holds one type at a time: reading it as another gives the fallback.
class Preferences {
public:
    /// Loads the file at `path`; a damaged one is set aside and the store starts empty.
    explicit Preferences(QString path);
    ~Preferences();
    Q_DISABLE_COPY_MOVE(Preferences)

    int getInt(const QString& key, int fallback = 0) const;
    double getReal(const QString& key, double fallback = 0) const;
    QString getText(const QString& key, const QString& fallback = {}) const;

    void setInt(const QString& key, int value);
    /// Infinity and NaN cannot be stored: they are logged and ignored.
    void setReal(const QString& key, double value);
    void setText(const QString& key, const QString& value);

    bool has(const QString& key) const;
    void remove(const QString& key);
    void clear();

    /// Writes pending changes now; false when the file could not be written.
    bool save();
    /// Every key with its value, as stored.
    Json toJson() const;

private:
    using Value = std::variant<int, double, QString>;

    template <class T>
    T get(const QString& key, const T& fallback) const;
    void set(const QString& key, Value value);
    void saveSoon();

    QString path_;
    std::map<QString, Value> values_;
    bool dirty_ = false;
    QTimer autosave_;
};

}  // namespace solvira
