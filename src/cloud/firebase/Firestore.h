#pragma once

#include "cloud/CloudDocuments.h"
#include "cloud/firebase/FirebaseConfig.h"
#include "cloud/firebase/PlayerRequests.h"

namespace solvira {

/// Cloud Firestore over its REST interface, version 1. Transactions take no locks, which are meant for servers: the
/// commit requires that what was read is still the same version.
class Firestore : public CloudDocuments {
public:
    Firestore(const FirebaseConfig& config, Http& http, FirebaseAuth& auth);

private:
    struct Transaction {
        QStringList paths;
        CheckedDecision decide;
        Task<DocumentWrites> outcome;
        int attempt = 1;
    };

    struct Reading {
        DocumentList documents;
        /// By path: the precondition that holds while that document stays as it was read.
        QMap<QString, QJsonObject> versions;
    };

    Task<Document> readDocument(const QString& path) override;
    Task<DocumentList> runQuery(const Query& query) override;
    Task<Done> applyWrites(const DocumentWrites& writes) override;
    Task<DocumentWrites> transact(const QStringList& paths, CheckedDecision decide) override;
    QString newDocumentId() override;

    void attempt(Transaction transaction);
    Task<Reading> readDocuments(const QStringList& paths);
    Task<Done> sendWrites(const DocumentWrites& writes, QMap<QString, QJsonObject> preconditions);

    /// A call such as "commit", on the database or on the document `parent`.
    HttpRequest call(const QString& method, const QJsonObject& arguments, const QString& parent = {}) const;
    QString nameOf(const QString& path) const { return root_ + u'/' + path; }
    QJsonObject encode(const DocumentWrite& write) const;
    Document decode(const QJsonValue& document) const;

    /// A document as a query last found it.
    struct Held {
        QString updateTime;
        Document document;
    };

    QString address_;
    QString root_;
    PlayerRequests requests_;
    /// The documents that queries found, by path, so that they are not fetched again while unchanged.
    QHash<QString, Held> held_;
};

}  // namespace solvira
