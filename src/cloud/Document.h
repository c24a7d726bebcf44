#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace solvira {

/// A document as it was read. Other players wrote some of them: check each field's type before trusting it.
struct Document {
    /// Collections and ids in turn, such as "user-details/<user id>/friends/<code>".
    QString path;
    bool exists = false;
    QJsonObject fields;

    QString id() const { return path.section(u'/', -1); }

    bool operator==(const Document&) const = default;
};

using DocumentList = QList<Document>;

/// The documents of one collection, in the order of their ids: all, or those whose `field` equals `value`; and of those
/// the first `limit`, unless it is 0.
struct Query {
    QString collection;
    QString field = {};
    QJsonValue value = {};
    int limit = 0;
};

/// One change to one document.
struct DocumentWrite {
    enum class Kind {
        Set,         ///< The document becomes exactly `fields`.
        Merge,       ///< `fields` replace their namesakes; a missing document is created.
        Update,      ///< Like `Merge`, but a missing document fails with `NotFound`.
        ArrayUnion,  ///< Each of `fields` is a list whose elements join the stored list, unless already in it.
        Remove,      ///< The document goes; its subcollections stay.
    };

    static DocumentWrite set(QString path, QJsonObject fields) { return {Kind::Set, path, fields}; }
    static DocumentWrite merge(QString path, QJsonObject fields) { return {Kind::Merge, path, fields}; }
    static DocumentWrite remove(QString path) { return {Kind::Remove, path, {}}; }

    Kind kind;
    QString path;
    QJsonObject fields;
};

using DocumentWrites = QList<DocumentWrite>;

}  // namespace solvira
