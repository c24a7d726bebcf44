#pragma once

#include <QJsonValue>

#include "cloud/Task.h"

namespace solvira {

/// What a node of the realtime database holds. The database keeps neither nulls nor empty lists and objects, nor the
/// order of keys: readers must take a missing key for an empty value.
struct RealtimeValue {
    QJsonValue value;

    /// Empty when `json` is not JSON.
    static std::optional<RealtimeValue> parse(const QByteArray& json);

    bool exists() const { return !value.isNull(); }
    bool hasChildren() const { return value.isObject() || value.isArray(); }
    /// The node as JSON text; "null" when it does not exist.
    QString rawJson() const;
    /// A text without its quotes, a number in its usual form; empty when the node does not exist.
    QString text() const;
};

/// The realtime database. Anyone reads "latest_version"; "savegame/<user id>" and "quiz/<Facebook user id>" belong to
/// that player alone. These nodes are read and written whole.
class RealtimeDatabase {
public:
    virtual ~RealtimeDatabase() = default;

    /// A missing node is a success whose value does not exist.
    Task<RealtimeValue> get(const QString& path);
    /// Replaces the node and everything under it. A later `get` of the same path sees the new value.
    Task<Done> setRawJson(const QString& path, const QString& json);
    Task<Done> remove(const QString& path) { return setRawJson(path, QStringLiteral("null")); }

protected:
    virtual Task<RealtimeValue> readNode(const QString& path) = 0;
    virtual Task<Done> writeNode(const QString& path, const RealtimeValue& value) = 0;
};

}  // namespace solvira
