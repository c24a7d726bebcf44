/*
 * Turns repeated reads of one query into calls of a handler when the documents change. Each answer
 * restarts the pause, whose end starts the next read, and a write to the collection starts one
 * early. Only one read runs at a time.
 */
#include "cloud/QueryListener.h"

#include "engine/Log.h"

namespace solvira {

QueryListener::QueryListener(CloudDocuments& documents, Query query, std::chrono::milliseconds interval,
                             QObject* context, CloudDocuments::SnapshotHandler handler)
    : documents_(&documents),
      query_(std::move(query)),
      context_(context),
      handler_(std::move(handler)),
      pause_(static_cast<int>(interval.count())) {
    connect(&pause_, &QAbstractAnimation::finished, this, &QueryListener::poll);
    connect(&documents, &CloudDocuments::written, this, [this](const QString& collection) {
        if (collection != query_.collection) return;
        // The running read may have missed this write, so its answer will be dropped and the query
        // read again.
        writtenWhileReading_ = reading_;
        poll();
    });
    poll();
}

void QueryListener::poll() {
    if (reading_ || !documents_ || !context_) return;
    reading_ = true;
    documents_->query(query_).then(this, [this](const Result<DocumentList>& result) { receive(result); });
}

void QueryListener::receive(const Result<DocumentList>& result) {
    reading_ = false;
    if (std::exchange(writtenWhileReading_, false)) return poll();
    // An early read can end while the pause still runs, and starting a running animation does
    // nothing.
    pause_.stop();
    pause_.start();

    const bool wasFailing = std::exchange(failing_, !result.ok());
    if (!result.ok()) {
        // Only the first failure in a row is logged.
        if (!wasFailing) logWarning("Could not watch " + query_.collection + ": " + result.error().message);
        return;
    }
    // The first answer is handed on even when it is an empty list, because no snapshot differs
    // from an empty one.
    if (snapshot_ == result.value() || !context_) return;
    snapshot_ = result.value();
    const auto handler = handler_;  // It may destroy this listener.
    handler(result.value());
}

}  // namespace solvira
