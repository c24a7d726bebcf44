#pragma once

#include "cloud/CloudDocuments.h"

namespace solvira {

class EmbeddedAuth;
class EmbeddedServer;

class EmbeddedDocuments : public CloudDocuments {
public:
    EmbeddedDocuments(EmbeddedServer& server, EmbeddedAuth& auth);

    /// Stores a document past the access rules, as the publisher can. Throws `CloudError`.
    void store(const Document& document);

private:
    Task<Document> readDocument(const QString& path) override;
    Task<DocumentList> runQuery(const Query& query) override;
    Task<Done> applyWrites(const DocumentWrites& writes) override;
    Task<DocumentWrites> transact(const QStringList& paths, CheckedDecision decide) override;
    QString newDocumentId() override;

    void requireReadable(const QString& path);
    Document load(const QString& path);
    /// Judges and stores the writes; the caller holds a transaction.
    void write(const DocumentWrites& writes);

    EmbeddedServer& server_;
    EmbeddedAuth& auth_;
};

}  // namespace solvira
