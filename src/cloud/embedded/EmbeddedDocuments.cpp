/*
 * Serves document reads, queries and writes from the `documents` table, where a document's fields
 * are one JSON text. Requests run inside `server_.serve`, which turns a thrown `CloudError` into
 * the task's result, so the code within simply throws. Reads ask the access rules before they
 * touch the table. Writes are worked out in memory, judged, and only then stored, all in one
 * transaction, so that the documents judged are the ones replaced.
 */
#include "cloud/embedded/EmbeddedDocuments.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "cloud/CloudPath.h"
#include "cloud/Secrets.h"
#include "cloud/embedded/AccessRules.h"
#include "cloud/embedded/EmbeddedAuth.h"
#include "cloud/embedded/EmbeddedServer.h"

namespace solvira {
namespace {

constexpr std::chrono::milliseconds kPollInterval{500};
// Wide enough for any `qint64`, whose largest value has 19 digits.
constexpr int kIdDigits = 20;

// An invalid variant, as read for a missing document, becomes empty text and so an empty object.
QJsonObject parseFields(const QVariant& stored) {
    return QJsonDocument::fromJson(stored.toString().toUtf8()).object();
}

// Keeps the order of `list` and compares against it as it grows: [1, 2] with [2, 3, 3] gives [1,
// 2, 3]. Duplicates already in `list` stay.
QJsonArray unionOf(QJsonArray list, const QJsonArray& additions) {
    for (const QJsonValue element : additions) {
        if (!list.contains(element)) list.append(element);
    }
    return list;
}

// Works out the document after one write, without storing it. On {a: 1, b: 2}, a Set of {a: 5}
// leaves {a: 5}, while an Update leaves {a: 5, b: 2}. For ArrayUnion, a field that is missing or
// not an array counts as an empty list.
Document applied(const DocumentWrite& write, Document document) {
    using Kind = DocumentWrite::Kind;
    if (write.kind == Kind::Set || write.kind == Kind::Remove) document.fields = {};
    document.exists = write.kind != Kind::Remove;
    for (const QString& field : write.fields.keys()) {
        const QJsonValue value = write.fields[field];
        const bool joins = write.kind == Kind::ArrayUnion;
        document.fields.insert(field, joins ? unionOf(document.fields.value(field).toArray(), value.toArray()) : value);
    }
    return document;
}

struct SqlCondition {
    QString sql;
    QVariantList values;
};

/// The query's filter in SQL, when it can be said there exactly.
std::optional<SqlCondition> sqlFilterOf(const Query& query) {
    // The name goes between quotes in a JSON path, so one with a quote or a backslash is left to
    // the comparison in `runQuery`. The quotes keep a dot part of the name: `a.b` becomes
    // `$."a.b"`, one key and not a step into `a`.
    if (query.field.isEmpty() || query.field.contains(u'"') || query.field.contains(u'\\')) return std::nullopt;
    const QString path = "$.\"" + query.field + '"';
    const QJsonValue& value = query.value;
    // Booleans are compared by type, because `json_extract` turns true into 1, which would also
    // match the number 1.
    if (value.isBool()) return SqlCondition{"json_type(fields, ?) = ?", {path, value.toBool() ? "true" : "false"}};
    // `json_type` tells a stored null from an absent field; `json_extract` gives SQL NULL for
    // both.
    if (value.isNull()) return SqlCondition{"json_type(fields, ?) = 'null'", {path}};
    if (value.isString()) {
        return SqlCondition{"json_type(fields, ?) = 'text' AND json_extract(fields, ?) = ?",
                            {path, path, value.toString()}};
    }
    // Both number types are allowed, so that 3 matches a stored 3 as well as 3.0, while the text
    // "3" stays out.
    if (value.isDouble()) {
        return SqlCondition{"json_type(fields, ?) IN ('integer', 'real') AND json_extract(fields, ?) = ?",
                            {path, path, value.toDouble()}};
    }
    return std::nullopt;
}

}  // namespace

EmbeddedDocuments::EmbeddedDocuments(EmbeddedServer& server, EmbeddedAuth& auth)
    : CloudDocuments(kPollInterval), server_(server), auth_(auth) {}

void EmbeddedDocuments::store(const Document& document) {
    const QString collection = collectionOf(document.path);
    if (!document.exists) {
        server_.database.run("DELETE FROM documents WHERE collection = ? AND id = ?", {collection, document.id()});
        return;
    }
    const QString fields = QString::fromUtf8(QJsonDocument(document.fields).toJson(QJsonDocument::Compact));
    server_.database.run("REPLACE INTO documents VALUES (?, ?, ?)", {collection, document.id(), fields});
}

Task<Document> EmbeddedDocuments::readDocument(const QString& path) {
    return server_.serve(CloudRequest::DocumentRead, [&] {
        requireReadable(path);
        return load(path);
    });
}

Task<DocumentList> EmbeddedDocuments::runQuery(const Query& query) {
    return server_.serve(CloudRequest::DocumentRead, [&] {
        requireReadable(query.collection);
        // SQLite filters and counts where it can, so that only the documents returned are parsed, however many and
        // however large the others are.
        QString sql = "SELECT id, fields FROM documents WHERE collection = ?";
        QVariantList values{query.collection};
        const std::optional<SqlCondition> filter = sqlFilterOf(query);
        if (filter) {
            sql += " AND " + filter->sql;
            values << filter->values;
        }
        // A fixed order makes a limited query return the same documents each time, whether SQL or
        // the loop below does the limiting.
        sql += " ORDER BY id";
        // LIMIT may go into the SQL only if the SQL holds the whole filter. With a limit of 2 and
        // matches in the third and fifth rows, an unfiltered LIMIT 2 would fetch the first two
        // rows and find nothing.
        const bool filteredInFull = query.field.isEmpty() || filter;
        if (query.limit > 0 && filteredInFull) {
            sql += " LIMIT ?";
            values << query.limit;
        }
        DocumentList found;
        for (const auto& row : server_.database.run(sql.toUtf8().constData(), values)) {
            // Ends the search early when the limit could not go into the SQL.
            if (query.limit > 0 && found.size() == query.limit) break;
            const Document document{query.collection + u'/' + row[0].toString(), true, parseFields(row[1])};
            // Decides alone when there is no SQL filter. After one it only repeats the test, so
            // the two must agree: a row dropped here after a LIMIT would leave the result short.
            if (query.field.isEmpty() || document.fields[query.field] == query.value) found.append(document);
        }
        return found;
    });
}

Task<Done> EmbeddedDocuments::applyWrites(const DocumentWrites& writes) {
    return server_.serve(CloudRequest::DocumentWrite, [&] {
        server_.database.transaction([&] { write(writes); });
        return Done{};
    });
}

Task<DocumentWrites> EmbeddedDocuments::transact(const QStringList& paths, CheckedDecision decide) {
    return server_.serve(CloudRequest::DocumentWrite, [&] {
        DocumentWrites writes;
        // Reading, deciding and writing share one transaction, so `decide` judges documents that
        // no other program can change before the writes land. `decide` runs with the write lock
        // held, and its time is time that other writers wait.
        server_.database.transaction([&] {
            DocumentList read;
            for (const QString& path : paths) {
                requireReadable(path);
                read.append(load(path));
            }
            const Result<DocumentWrites> decision = decide(read);
            // Thrown rather than returned, so that the transaction is rolled back on the way to
            // `serve`.
            if (!decision.ok()) throw decision.error();
            writes = decision.value();
            write(writes);
        });
        return writes;
    });
}

QString EmbeddedDocuments::newDocumentId() {
    try {
        // Padding makes text order follow number order: 9 and 10 end in "09" and "10", where plain
        // "10" would sort before "9". Queries sorted by id thus return these documents in the
        // order their ids were given.
        return QString::number(server_.database.nextSerial()).rightJustified(kIdDigits, u'0');
    } catch (const CloudError&) {
        return randomToken().left(kIdDigits);  // The write that follows reports the trouble, if it lasts.
    }
}

void EmbeddedDocuments::requireReadable(const QString& path) {
    if (!AccessRules::mayRead(auth_.caller(), path)) throw permissionDenied(path);
}

Document EmbeddedDocuments::load(const QString& path) {
    Document document{path, false, {}};
    const QVariant stored = server_.database.value("SELECT fields FROM documents WHERE collection = ? AND id = ?",
                                                   {collectionOf(path), document.id()});
    // The `fields` column is NOT NULL, so an invalid variant can only mean that there is no row.
    document.exists = stored.isValid();
    document.fields = parseFields(stored);
    return document;
}

// Nothing is stored until the end, so `before` still reads the old documents from the table while
// `after` puts the pending changes on top. Storing earlier would show the rules the new state as
// the old one.
void EmbeddedDocuments::write(const DocumentWrites& writes) {
    QHash<QString, Document> changed;
    const auto before = [this](const QString& path) { return load(path); };
    const auto after = [&](const QString& path) { return changed.contains(path) ? changed[path] : load(path); };
    const AccessRules rules(auth_.caller().uid, before, after);

    QString missing;
    for (const DocumentWrite& write : writes) {
        // Starts from the result of earlier writes in the batch, so a Set followed by an Update of
        // the same new document works and ends as one stored document.
        const Document document = after(write.path);
        if (write.kind == DocumentWrite::Kind::Update && !document.exists) missing = write.path;
        changed[write.path] = applied(write, document);
    }
    for (const DocumentWrite& write : writes) {
        if (!rules.mayWrite(write.path)) throw permissionDenied(write.path);
    }
    // Reported only after the rules have passed, so a caller who may not write there is told of
    // the refusal and not that the document is missing.
    if (!missing.isEmpty()) throw CloudError(CloudError::Code::NotFound, "No document to update at " + missing + ".");
    for (const Document& document : changed) store(document);
}

}  // namespace solvira
