#pragma once

#include "cloud/CloudDocuments.h"
#include "cloud/firebase/FirebaseConfig.h"
#include "cloud/firebase/PlayerRequests.h"

namespace solvira {

/// Cloud Firestore over its REST interface, version 1.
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

    Task<Document> readDocument(const QString& path) override;
    Task<DocumentList> runQuery(const Query& query) override;
    Task<Done> applyWrites(const DocumentWrites& writes) override;
    Task<DocumentWrites> transact(const QStringList& paths, CheckedDecision decide) override;
    QString newDocumentId() override;

    void attempt(Transaction transaction);
    Task<DocumentWrites> runWithin(const QString& transactionId, const Transaction& transaction);
    Task<DocumentList> readDocuments(const QStringList& paths, const QString& transactionId = {});
    Task<Done> sendWrites(const DocumentWrites& writes, const QString& transactionId = {});

    /// A call such as "commit", on the database or on the document `parent`.
    HttpRequest call(const QString& method, const QJsonObject& arguments, const QString& parent = {}) const;
    QString nameOf(const QString& path) const { return root_ + u'/' + path; }
    QJsonObject encode(const DocumentWrite& write) const;
    Document decode(const QJsonValue& document) const;

    QString address_;
    QString root_;
    PlayerRequests requests_;
};

}  // namespace solvira
