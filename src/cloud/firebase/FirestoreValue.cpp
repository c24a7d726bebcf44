/*
 * Translates between plain JSON and the typed wrappers of Firestore's REST interface. Each
 * direction has a function for one value and one for a map of fields, and the two call each other,
 * so nested objects and arrays are converted at any depth.
 */
#include "cloud/firebase/FirestoreValue.h"

#include <QJsonArray>

namespace solvira {
namespace {

QJsonValue fromFirestoreValue(const QJsonObject& wrapped) {
    for (const char* plainType : {"stringValue", "booleanValue", "doubleValue"}) {
        if (wrapped.contains(QLatin1String(plainType))) return wrapped[QLatin1String(plainType)];
    }
    // The integer arrives as a string, so it goes through QVariant: "5" becomes the number 5.
    if (wrapped.contains("integerValue")) return wrapped["integerValue"].toVariant().toLongLong();
    if (wrapped.contains("mapValue")) return fromFirestoreFields(wrapped["mapValue"]["fields"]);
    if (!wrapped.contains("arrayValue")) return {};

    QJsonArray list;
    // An empty array may come without "values"; toArray() then gives an empty list, not null.
    for (const QJsonValue element : wrapped["arrayValue"]["values"].toArray()) {
        list.append(fromFirestoreValue(element.toObject()));
    }
    return list;
}

}  // namespace

QJsonObject toFirestoreValue(const QJsonValue& value) {
    if (value.isString()) return {{"stringValue", value}};
    if (value.isBool()) return {{"booleanValue", value}};
    if (value.isDouble()) {
        // toInteger() gives 0 for a number with a fraction: 2.5 compares 0 with 2.5 and goes out
        // as a doubleValue, while 3.0 goes out as the integerValue "3".
        const bool isWhole = static_cast<double>(value.toInteger()) == value.toDouble();
        if (isWhole) return {{"integerValue", QString::number(value.toInteger())}};
        return {{"doubleValue", value}};
    }
    if (value.isObject()) return {{"mapValue", QJsonObject{{"fields", toFirestoreFields(value.toObject())}}}};
    // Null and undefined both end here.
    if (!value.isArray()) return {{"nullValue", QJsonValue()}};

    QJsonArray list;
    for (const QJsonValue element : value.toArray()) list.append(toFirestoreValue(element));
    return {{"arrayValue", QJsonObject{{"values", list}}}};
}

QJsonObject toFirestoreFields(const QJsonObject& fields) {
    QJsonObject wrapped;
    for (const QString& name : fields.keys()) wrapped.insert(name, toFirestoreValue(fields[name]));
    return wrapped;
}

QJsonObject fromFirestoreFields(const QJsonValue& fields) {
    QJsonObject plain;
    for (const QString& name : fields.toObject().keys())
        plain.insert(name, fromFirestoreValue(fields[name].toObject()));
    return plain;
}

}  // namespace solvira
