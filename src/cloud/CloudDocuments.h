#pragma once

#include <chrono>

#include "cloud/Document.h"
#include "cloud/Task.h"

namespace solvira {

/// Keeps a query's listener running; destroying or resetting it stops the listener.
using ListenerRegistration = std::unique_ptr<QObject>;

/// The document database. docs/firebase.md lists who may read and write what; both clouds enforce that list.
/// A malformed path fails with `InvalidArgument`.
class CloudDocuments : public QObject {
    Q_OBJECT

public:
    /// Turns the documents that a transaction read into its writes. It may run more than once.
    using Decision = std::function<DocumentWrites(const DocumentList&)>;
    using SnapshotHandler = std::function<void(const DocumentList&)>;

    explicit CloudDocuments(std::chrono::milliseconds pollInterval) : pollInterval_(pollInterval) {}

    /// A missing document is a success whose `exists` is false.
    Task<Document> get(const QString& path);
    Task<DocumentList> query(const Query& query);

    Task<Done> set(const QString& path, const QJsonObject& fields);
    Task<Done> merge(const QString& path, const QJsonObject& fields);
    /// Fails with `NotFound` when the document does not exist.
    Task<Done> update(const QString& path, const QJsonObject& fields);
    /// Appends `element` to the list in `field`, unless it is there already.
    Task<Done> arrayUnion(const QString& path, const QString& field, const QJsonValue& element);
    /// Removing a missing document succeeds.
    Task<Done> remove(const QString& path);
    /// Writes a new document under a generated id, which it returns.
    Task<QString> add(const QString& collection, const QJsonObject& fields);
    /// Makes all the writes or none.
    Task<Done> commit(const DocumentWrites& writes);

    /// Reads `paths` and makes the writes that `decide` returns, provided nobody changed those documents meanwhile;
    /// otherwise it tries again. The value tells whether there was anything to write. Once `context` is destroyed
    /// `decide` is not called and nothing is written.
    Task<bool> runTransaction(const QStringList& paths, QObject* context, Decision decide);

    /// Calls `handler` with the query's documents, soon and then after every change, while both the registration and
    /// `context` live. A failed read is logged once and tried again.
    [[nodiscard]] ListenerRegistration listen(const Query& query, QObject* context, SnapshotHandler handler);

Q_SIGNALS:
    /// This program changed a document of `collection`.
    void written(const QString& collection);

protected:
    using CheckedDecision = std::function<Result<DocumentWrites>(const DocumentList&)>;

    // The paths have been checked by the time these are called.
    virtual Task<Document> readDocument(const QString& path) = 0;
    virtual Task<DocumentList> runQuery(const Query& query) = 0;
    virtual Task<Done> applyWrites(const DocumentWrites& writes) = 0;
    /// The value is the writes that were made.
    virtual Task<DocumentWrites> transact(const QStringList& paths, CheckedDecision decide) = 0;
    virtual QString newDocumentId() = 0;

private:
    void announce(const DocumentWrites& writes);

    std::chrono::milliseconds pollInterval_;
};

}  // namespace solvira
