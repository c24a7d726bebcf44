#pragma once

#include <QJsonObject>

namespace solvira {

// Firestore wraps each value in an object that names its type: 5 travels as {"integerValue": "5"}.

QJsonObject toFirestoreValue(const QJsonValue& value);
QJsonObject toFirestoreFields(const QJsonObject& fields);
/// A type that the game never writes, such as a time stamp, reads as null.
QJsonObject fromFirestoreFields(const QJsonValue& fields);

}  // namespace solvira
