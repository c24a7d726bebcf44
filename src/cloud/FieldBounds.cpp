/*
 * Checks JSON fields for type and size, from single values up to whole objects, whose fields each
 * get a check of their own.
 */
#include "cloud/FieldBounds.h"

#include <QRegularExpression>

namespace solvira::bounds {

bool isText(const QJsonValue& value, int longest) {
    return value.isString() && value.toString().size() <= longest;
}

bool isName(const QJsonValue& value) {
    return isText(value, kNameLength);
}

bool isCodeText(const QString& code) {
    // The anchors make the whole text count, so an empty code or one with a trailing line break
    // fails.
    static const QRegularExpression kCode(QString(R"(\A[A-Z0-9]{1,%1}\z)").arg(kCodeLength));
    return kCode.match(code).hasMatch();
}

bool isCode(const QJsonValue& value) {
    return value.isString() && isCodeText(value.toString());
}

bool isMessagesLeft(const QJsonValue& value) {
    static const QRegularExpression kDigit(R"(\A[0-9]\z)");
    if (value.isString()) return kDigit.match(value.toString()).hasMatch();
    // Anything but a number becomes -1 here and fails the range check below.
    const double count = value.toDouble(-1);
    return value.isDouble() && count == std::floor(count) && count >= 0 && count <= kMessagesLeft;
}

bool hasOnly(const QJsonObject& fields, const std::map<QString, bool (*)(const QJsonValue&)>& allowed) {
    // A field without a check is refused, but a missing field is not noticed: an empty object
    // passes.
    return std::ranges::all_of(fields.keys(), [&](const QString& field) {
        const auto check = allowed.find(field);
        return check != allowed.end() && check->second(fields[field]);
    });
}

}  // namespace solvira::bounds
