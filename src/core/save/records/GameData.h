#pragma once

#include "core/save/DataDictionary.h"

#include <QDateTime>

namespace solvira {

/// A level entry of earlier app versions; only carried along.
struct LevelInfo {
    DataDictionary statistics;
    float score = 0;
};

/// The generic key/value record in which earlier app versions kept every game.
struct GameData {
    bool dirty = false;
    DataDictionary info;
    std::vector<LevelInfo> data;
    QString gameID;

    /// The value under `dataName`; when missing, logs a warning and gives `defaultValue`.
    QVariant GetData(const QString& dataName, const QVariant& defaultValue) const;
    void SetData(const QString& dataName, const QVariant& value);
    const DataDictionary& getAllInfo() const { return info; }

    /// Reads a "yyyyMMddHHmmss" time stamp; an unreadable one is the earliest possible date.
    static QDateTime parseData(const QString& text);
    /// Writes a "yyyyMMddHHmmss" time stamp.
    static QString dateToString(const QDateTime& date);
};

}  // namespace solvira
