/*
 * Keeps each node as JSON text in one row under its exact path, so reading a path does not gather
 * rows stored below it. Requests are checked against the access rules inside `server_.serve`.
 * Writing then goes through `store`, which prunes empty values for checked and direct writes
 * alike.
 */
#include "cloud/embedded/EmbeddedRealtime.h"

#include <QJsonArray>

#include "cloud/embedded/AccessRules.h"
#include "cloud/embedded/EmbeddedAuth.h"
#include "cloud/embedded/EmbeddedServer.h"

namespace solvira {
namespace {

/// Drops what Firebase drops, so that code which works here works there.
QJsonValue withoutEmpties(const QJsonValue& value) {
    if (value.isArray()) {
        QJsonArray kept;
        // Elements are pruned before the tail is trimmed, so [1, null, 2, {}] becomes [1, null,
        // 2]. The inner null stays because removing it would shift the elements after it.
        for (const QJsonValue element : value.toArray()) kept.append(withoutEmpties(element));
        while (!kept.isEmpty() && kept.last().isNull()) kept.removeLast();
        return kept.isEmpty() ? QJsonValue() : kept;
    }
    if (value.isObject()) {
        QJsonObject kept;
        for (const QString& key : value.toObject().keys()) {
            // Pruning the child first lets emptiness climb: {"a": {"b": null}} loses `b`, then
            // `a`, and ends as null itself.
            if (const QJsonValue child = withoutEmpties(value[key]); !child.isNull()) kept.insert(key, child);
        }
        return kept.isEmpty() ? QJsonValue() : kept;
    }
    return value;
}

}  // namespace

void EmbeddedRealtime::store(const QString& path, const RealtimeValue& value) {
    const RealtimeValue kept{withoutEmpties(value.value)};
    // When pruning leaves nothing, the row is deleted, so writing null or an empty object removes
    // the node.
    if (kept.exists()) {
        server_.database.run("REPLACE INTO realtime VALUES (?, ?)", {path, kept.rawJson()});
    } else {
        server_.database.run("DELETE FROM realtime WHERE path = ?", {path});
    }
}

Task<RealtimeValue> EmbeddedRealtime::readNode(const QString& path) {
    return server_.serve(CloudRequest::RealtimeRead, [&] {
        if (!AccessRules::isPublicNode(path)) requireOwn(path);
        const QVariant json = server_.database.value("SELECT json FROM realtime WHERE path = ?", {path});
        if (!json.isValid() && AccessRules::isPublicNode(path) && !unpublishedVersion.isEmpty()) {
            return RealtimeValue{unpublishedVersion};
        }
        if (!json.isValid()) return RealtimeValue{};
        const auto value = RealtimeValue::parse(json.toString().toUtf8());
        if (!value) throw CloudError(CloudError::Code::Internal, "The node " + path + " does not hold JSON.");
        return *value;
    });
}

Task<Done> EmbeddedRealtime::writeNode(const QString& path, const RealtimeValue& value) {
    return server_.serve(CloudRequest::RealtimeWrite, [&] {
        // Ownership is required here even for a public node, which is public for reading only. The
        // value is then judged as sent, before `store` prunes it.
        requireOwn(path);
        if (!AccessRules::mayStoreNode(path, value.value)) throw permissionDenied(path);
        store(path, value);
        return Done{};
    });
}

void EmbeddedRealtime::requireOwn(const QString& path) {
    if (!AccessRules::ownsNode(auth_.caller(), path)) throw permissionDenied(path);
}

}  // namespace solvira
