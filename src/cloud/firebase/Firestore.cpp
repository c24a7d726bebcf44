/*
 * Reads, queries and writes Firestore documents over REST. Reads go through readDocuments(), which
 * returns the documents together with a version for each path; transactions send those versions
 * back as preconditions, so that a commit fails if something read has changed since. A conflict
 * repeats the whole round of reading, deciding and writing, up to a fixed number of attempts.
 * Queries first list names and times, then read just the documents whose time differs from the
 * copy in held_. Writes, transactional or not, end in one commit made by sendWrites().
 */
#include "cloud/firebase/Firestore.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <algorithm>

#include "cloud/CloudPath.h"
#include "cloud/Later.h"
#include "cloud/Secrets.h"
#include "cloud/firebase/FirestoreValue.h"

namespace solvira {
namespace {

constexpr int kTransactionAttempts = 5;
constexpr int kBackOffMilliseconds = 250;
constexpr int kIdLength = 20;

void authorizeFirestore(HttpRequest& request, const QString& idToken) {
    request.authorization = "Bearer " + idToken.toLatin1();
}

/// Quoted, so that a dot in a name does not reach into a map.
QString fieldPath(QString field) {
    // Backslashes are doubled first; the other way round, those added for the backquotes would be
    // doubled too. The name a`b becomes `a\`b`.
    return u'`' + field.replace("\\", "\\\\").replace("`", "\\`") + u'`';
}

// An empty list gives an empty mask, which is not the same as no mask: it makes an update change
// no field, and an array union relies on that.
QJsonObject maskOf(const QStringList& fields) {
    QJsonArray paths;
    for (const QString& field : fields) paths.append(fieldPath(field));
    return {{"fieldPaths", paths}};
}

// A transform takes the bare list of values, so the "arrayValue" wrapper that the encoding puts
// around it is removed. The service then appends those elements that the field does not hold yet.
QJsonArray unionsOf(const QJsonObject& lists) {
    QJsonArray transforms;
    for (const QString& field : lists.keys()) {
        transforms.append(QJsonObject{{"fieldPath", fieldPath(field)},
                                      {"appendMissingElements", toFirestoreValue(lists[field]).value("arrayValue")}});
    }
    return transforms;
}

QJsonObject structuredQuery(const Query& query) {
    // The service wants the last segment as the collection and the rest as its parent:
    // "users/7/items" is queried as "items" under "users/7".
    QJsonObject structured{{"from", QJsonArray{QJsonObject{{"collectionId", query.collection.section(u'/', -1)}}}}};
    if (query.limit > 0) structured["limit"] = query.limit;
    if (query.field.isEmpty()) return structured;
    const QJsonObject filter{{"field", QJsonObject{{"fieldPath", fieldPath(query.field)}}},
                             {"op", "EQUAL"},
                             {"value", toFirestoreValue(query.value)}};
    structured["where"] = QJsonObject{{"fieldFilter", filter}};
    return structured;
}

/// The elements of a streamed answer, which may break off with an error after its status was sent.
Result<QJsonArray> streamOf(const HttpResponse& response) {
    const QJsonArray elements = response.json().array();
    if (elements.isEmpty()) return senselessAnswer("Firestore");
    const QJsonValue failure = elements.last()["error"];
    // The code in the body takes the place of the HTTP status, so a failure in mid-stream becomes
    // the same kind of error as one reported at the start.
    if (failure.isObject()) return HttpResponse{failure["code"].toInt(), {}}.error();
    return elements;
}

}  // namespace

Firestore::Firestore(const FirebaseConfig& config, Http& http, FirebaseAuth& auth)
    : CloudDocuments(config.pollInterval),
      address_(config.firestoreAddress),
      root_("projects/" + config.project + "/databases/(default)/documents"),
      requests_(http, auth, authorizeFirestore) {}

Task<Document> Firestore::readDocument(const QString& path) {
    // readDocuments() returns one document per path or an error, so there is a first one here even
    // if the path does not exist.
    return readDocuments({path}).andThen(this, [](const Reading& read) { return Result(read.documents.first()); });
}

Task<DocumentList> Firestore::runQuery(const Query& query) {
    // Names and times first: a document held already is fetched again only once it has changed, so that a listener's
    // polls cost little however large the documents are.
    QJsonObject structured = structuredQuery(query);
    structured["select"] = QJsonObject{{"fields", QJsonArray{QJsonObject{{"fieldPath", "__name__"}}}}};
    const QString parent = query.collection.section(u'/', 0, -2);
    const auto fetchChanged = [this, collection = query.collection](const QJsonArray& results) {
        QList<std::pair<QString, QString>> listed;
        QStringList changed;
        for (const QJsonValue result : results) {
            // A query without matches still answers with an element, which carries no document.
            if (!result["document"].isObject()) continue;
            const QString path = decode(result["document"]).path;
            const QString updated = result["document"]["updateTime"].toString();
            listed.append({path, updated});
            // A path not held yet has an empty time and so differs. An answer without a time
            // cannot prove that the copy is current, so that document is read again as well.
            if (held_.value(path).updateTime != updated || updated.isEmpty()) changed << path;
        }
        return readDocuments(changed).andThen(this, [this, collection, listed](const Reading& read) {
            for (const Document& document : read.documents) {
                held_[document.path] = {read.versions[document.path].value("updateTime").toString(), document};
            }
            DocumentList found;
            QSet<QString> kept;
            for (const auto& [path, updated] : listed) {
                // A document deleted between the listing and the reading comes back as missing and
                // is left out.
                if (!held_.value(path).document.exists) continue;
                found.append(held_[path].document);
                kept.insert(path);
            }
            // Drops copies from this collection that the query did not return, so that held_ does
            // not keep deleted documents. Copies from other collections stay.
            held_.removeIf([&](const auto& entry) {
                return collectionOf(entry.key()) == collection && !kept.contains(entry.key());
            });
            return Result(found);
        });
    };
    return requests_.read(call("runQuery", {{"structuredQuery", structured}}, parent))
        .andThen(this, streamOf)
        .andThen(this, fetchChanged);
}

Task<Done> Firestore::applyWrites(const DocumentWrites& writes) {
    return sendWrites(writes, {});
}

Task<DocumentWrites> Firestore::transact(const QStringList& paths, CheckedDecision decide) {
    const Task<DocumentWrites> outcome;
    attempt({paths, std::move(decide), outcome});
    return outcome;
}

QString Firestore::newDocumentId() {
    return randomToken().left(kIdLength);
}

// Runs one round of a transaction. decide may be called several times, each time with freshly read
// documents, so it must not count on running once. A decision that fails writes nothing.
void Firestore::attempt(Transaction transaction) {
    const auto decideAndWrite = [this, decide = transaction.decide](const Reading& read) -> Task<DocumentWrites> {
        const Result<DocumentWrites> decision = decide(read.documents);
        if (!decision.ok()) return decision;
        return sendWrites(decision.value(), read.versions).andThen(this, [decision](Done) { return decision; });
    };
    const auto finishOrRetry = [this, transaction](const Result<DocumentWrites>& result) mutable {
        // Only a conflict is worth another round. Any other result, or a conflict in the last
        // attempt, finishes the task that transact() returned.
        if (!result.failedWith(CloudError::Code::Conflict) || transaction.attempt == kTransactionAttempts) {
            return transaction.outcome.finish(result);
        }
        // A random pause keeps two colliding players from colliding again.
        const std::chrono::milliseconds pause(
            QRandomGenerator::global()->bounded(kBackOffMilliseconds * ++transaction.attempt));
        const auto retry = [this, transaction] { attempt(transaction); };
        later(this, retry, pause);
    };
    readDocuments(transaction.paths).andThen(this, decideAndWrite).then(this, finishOrRetry);
}

Task<Firestore::Reading> Firestore::readDocuments(const QStringList& paths) {
    // Nothing to read means no request. A query whose documents are all unchanged ends up here.
    if (paths.isEmpty()) return Result(Reading());
    QJsonArray names;
    for (const QString& path : paths) names.append(nameOf(path));

    // The results come in any order.
    const auto inOrder = [this, paths](const QJsonArray& results) -> Result<Reading> {
        Reading read;
        for (const QString& path : paths) {
            const auto result = std::find_if(results.begin(), results.end(), [&](const QJsonValue& candidate) {
                return candidate["missing"] == nameOf(path) || candidate["found"]["name"] == nameOf(path);
            });
            if (result == results.end()) return senselessAnswer("Firestore");
            const QJsonValue found = result->toObject().value("found");
            read.documents.append(found.isObject() ? decode(found) : Document{path, false, {}});
            // Kept in the form of a precondition, ready for the commit: unchanged since this time,
            // or still missing.
            read.versions[path] =
                found.isObject() ? QJsonObject{{"updateTime", found["updateTime"]}} : QJsonObject{{"exists", false}};
        }
        return read;
    };
    return requests_.read(call("batchGet", {{"documents", names}})).andThen(this, streamOf).andThen(this, inOrder);
}

// Commits the writes as one unit. The preconditions are a private copy because entries are taken
// out as they are used; applyWrites() passes none, and its writes go through whatever the
// documents' versions are.
Task<Done> Firestore::sendWrites(const DocumentWrites& writes, QMap<QString, QJsonObject> preconditions) {
    QJsonArray encoded;
    for (const DocumentWrite& write : writes) {
        QJsonObject operation = encode(write);
        // Taking the entry out gives the precondition to the first write of a path alone. A second
        // write to the same path follows the first, which has already altered the document, so the
        // version read would no longer match.
        const QJsonObject precondition = preconditions.take(write.path);
        // An update of what was read as missing keeps its own precondition, and fails.
        const bool applies = write.kind != DocumentWrite::Kind::Update || precondition.contains("updateTime");
        if (applies && !precondition.isEmpty()) operation["currentDocument"] = precondition;
        encoded.append(operation);
    }
    for (const auto& [path, precondition] : preconditions.asKeyValueRange()) {
        // What remains was read but not written. Verifying it makes the commit fail if the
        // decision rested on a document that has changed since.
        encoded.append(QJsonObject{{"verify", nameOf(path)}, {"currentDocument", precondition}});
    }
    return requests_.write(call("commit", {{"writes", encoded}}));
}

HttpRequest Firestore::call(const QString& method, const QJsonObject& arguments, const QString& parent) const {
    // The parent becomes part of the URL and is therefore escaped, unlike the names inside request
    // bodies.
    const QString resource = parent.isEmpty() ? root_ : nameOf(escapePath(parent));
    return HttpRequest::postJson(QUrl(address_ + "/v1/" + resource + u':' + method), arguments);
}

QJsonObject Firestore::encode(const DocumentWrite& write) const {
    const QString name = nameOf(write.path);
    const QJsonObject document{{"name", name}, {"fields", toFirestoreFields(write.fields)}};
    switch (write.kind) {
        case DocumentWrite::Kind::Set: return {{"update", document}};
        // The mask limits the update to the fields given. Set sends none, and so replaces the
        // whole document.
        case DocumentWrite::Kind::Merge: return {{"update", document}, {"updateMask", maskOf(write.fields.keys())}};
        case DocumentWrite::Kind::Update:
            return {{"update", document},
                    {"updateMask", maskOf(write.fields.keys())},
                    {"currentDocument", QJsonObject{{"exists", true}}}};
        case DocumentWrite::Kind::ArrayUnion:
            return {{"update", QJsonObject{{"name", name}}},
                    {"updateMask", maskOf({})},
                    {"updateTransforms", unionsOf(write.fields)}};
        case DocumentWrite::Kind::Remove: break;
    }
    return {{"delete", name}};
}

Document Firestore::decode(const QJsonValue& document) const {
    // Cuts off the root and the slash after it, so that a name ending in "/documents/users/7"
    // gives the path "users/7".
    return {document["name"].toString().mid(root_.size() + 1), true, fromFirestoreFields(document["fields"])};
}

}  // namespace solvira
