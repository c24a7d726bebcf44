/*
 * Checks paths and converts JSON text on behalf of the virtual calls that reach the database, so
 * that these get only well-formed paths and parsed values.
 */
#include "cloud/RealtimeDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "cloud/CloudPath.h"

namespace solvira {

// QJsonDocument knows only objects and lists, so a node travels inside a list of one.

std::optional<RealtimeValue> RealtimeValue::parse(const QByteArray& json) {
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + json + ']').array();
    // Broken JSON and an empty text leave no element, and "1,2" leaves two; all are refused.
    if (wrapper.size() != 1) return std::nullopt;
    return RealtimeValue{wrapper.first()};
}

QString RealtimeValue::rawJson() const {
    QJsonArray wrapper;
    wrapper.append(value);
    // The value 5 is printed as "[5]", and cutting one character from each end leaves "5".
    return QString::fromUtf8(QJsonDocument(wrapper).toJson(QJsonDocument::Compact).mid(1).chopped(1));
}

QString RealtimeValue::text() const {
    if (!exists()) return {};
    return value.isString() ? value.toString() : rawJson();
}

Task<RealtimeValue> RealtimeDatabase::get(const QString& path) {
    if (const auto problem = pathProblem(path, PathKind::RealtimeNode)) return *problem;
    return readNode(path);
}

Task<Done> RealtimeDatabase::setRawJson(const QString& path, const QString& json) {
    if (const auto problem = pathProblem(path, PathKind::RealtimeNode)) return *problem;
    const auto value = RealtimeValue::parse(json.toUtf8());
    // The text "null" does parse, which lets a removal pass through here as a write of null.
    if (!value) return CloudError(CloudError::Code::InvalidArgument, "The value for " + path + " is not JSON.");
    return writeNode(path, *value);
}

}  // namespace solvira
