#pragma once

#include <QPauseAnimation>

#include "cloud/CloudDocuments.h"

namespace solvira {

/// Watches a query by running it again at intervals, and at once after this program writes to its collection.
class QueryListener : public QObject {
public:
    QueryListener(CloudDocuments& documents, Query query, std::chrono::milliseconds interval, QObject* context,
                  CloudDocuments::SnapshotHandler handler);

private:
    void poll();
    void receive(const Result<DocumentList>& result);

    QPointer<CloudDocuments> documents_;
    Query query_;
    QPointer<QObject> context_;
    CloudDocuments::SnapshotHandler handler_;
    QPauseAnimation pause_;
    std::optional<DocumentList> snapshot_;
    bool reading_ = false;
    bool writtenWhileReading_ = false;
    bool failing_ = false;
};

}  // namespace solvira
