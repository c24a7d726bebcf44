#pragma once

#include "cloud/RealtimeDatabase.h"

namespace solvira {

class EmbeddedAuth;
class EmbeddedServer;

class EmbeddedRealtime : public RealtimeDatabase {
public:
    EmbeddedRealtime(EmbeddedServer& server, EmbeddedAuth& auth) : server_(server), auth_(auth) {}

    /// Stores a node past the access rules, as the publisher can. Throws `CloudError`.
    void store(const QString& path, const RealtimeValue& value);

    /// What "latest_version" holds while the publisher has set nothing; empty: nothing.
    QString unpublishedVersion;

private:
    Task<RealtimeValue> readNode(const QString& path) override;
    Task<Done> writeNode(const QString& path, const RealtimeValue& value) override;

    void requireOwn(const QString& path);

    EmbeddedServer& server_;
    EmbeddedAuth& auth_;
};

}  // namespace solvira
