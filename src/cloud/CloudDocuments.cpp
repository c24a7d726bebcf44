/*
 * Checks paths, passes valid requests to the virtuals of the concrete database, and tells
 * listeners what this program has changed. The single-document writes all go through commit, so
 * path checks and announcements happen in one place. Transactions take their own route, because
 * their writes are known only once the documents have been read. In both cases the written signal
 * follows success only.
 */
#include "cloud/CloudDocuments.h"

#include <QJsonArray>
#include <QSet>

#include "cloud/CloudPath.h"
#include "cloud/QueryListener.h"

namespace solvira {
namespace {

// One bad path refuses the whole batch before anything is sent, which keeps commit all or nothing.
std::optional<CloudError> writesProblem(const DocumentWrites& writes) {
    for (const DocumentWrite& write : writes) {
        if (auto problem = pathProblem(write.path, PathKind::Document)) return problem;
    }
    return std::nullopt;
}

}  // namespace

Task<Document> CloudDocuments::get(const QString& path) {
    if (const auto problem = pathProblem(path, PathKind::Document)) return *problem;
    return readDocument(path);
}

Task<DocumentList> CloudDocuments::query(const Query& query) {
    if (const auto problem = pathProblem(query.collection, PathKind::Collection)) return *problem;
    return runQuery(query);
}

Task<Done> CloudDocuments::set(const QString& path, const QJsonObject& fields) {
    return commit({DocumentWrite::set(path, fields)});
}

Task<Done> CloudDocuments::merge(const QString& path, const QJsonObject& fields) {
    return commit({DocumentWrite::merge(path, fields)});
}

Task<Done> CloudDocuments::update(const QString& path, const QJsonObject& fields) {
    return commit({{DocumentWrite::Kind::Update, path, fields}});
}

Task<Done> CloudDocuments::arrayUnion(const QString& path, const QString& field, const QJsonValue& element) {
    QJsonArray elements;
    elements.append(element);
    // The element travels as a one-item list under the field's name.
    return commit({{DocumentWrite::Kind::ArrayUnion, path, {{field, elements}}}});
}

Task<Done> CloudDocuments::remove(const QString& path) {
    return commit({DocumentWrite::remove(path)});
}

Task<QString> CloudDocuments::add(const QString& collection, const QJsonObject& fields) {
    const QString id = newDocumentId();
    // The id is made here, before the write, so it can be returned without asking the database for
    // it.
    return set(collection + u'/' + id, fields).andThen(this, [id](Done) { return Result(id); });
}

Task<Done> CloudDocuments::commit(const DocumentWrites& writes) {
    if (const auto problem = writesProblem(writes)) return *problem;
    // The writes are captured by copy because the answer may arrive after the caller's list is
    // gone.
    return applyWrites(writes).andThen(this, [this, writes](Done done) {
        announce(writes);
        return Result(done);
    });
}

Task<bool> CloudDocuments::runTransaction(const QStringList& paths, QObject* context, Decision decide) {
    for (const QString& path : paths) {
        if (const auto problem = pathProblem(path, PathKind::Document)) return *problem;
    }
    // Wraps decide for transact, which may call it again on each retry. The guard on the context
    // is therefore tested at every call, not just once at the start.
    auto checked = [alive = QPointer(context), decide](const DocumentList& read) -> Result<DocumentWrites> {
        if (!alive) return CloudError(CloudError::Code::Cancelled, "The transaction's owner is gone.");
        const DocumentWrites writes = decide(read);
        // The paths checked above are those to read; decide may name others to write, so they are
        // checked here.
        if (const auto problem = writesProblem(writes)) return *problem;
        return writes;
    };
    return transact(paths, checked).andThen(this, [this](const DocumentWrites& writes) {
        announce(writes);
        // An empty list from decide is a success with the value false, and announces nothing.
        return Result(!writes.isEmpty());
    });
}

ListenerRegistration CloudDocuments::listen(const Query& query, QObject* context, SnapshotHandler handler) {
    return std::make_unique<QueryListener>(*this, query, pollInterval_, context, std::move(handler));
}

void CloudDocuments::announce(const DocumentWrites& writes) {
    // The set gives one signal per collection however many documents changed: three writes in two
    // collections emit two signals, in no fixed order.
    QSet<QString> collections;
    for (const DocumentWrite& write : writes) collections.insert(collectionOf(write.path));
    for (const QString& collection : collections) Q_EMIT written(collection);
}

}  // namespace solvira
