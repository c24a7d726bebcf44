#pragma once

#include <QJsonObject>

namespace solvira {

/// How far the fields go that one player writes and others read. The access rules (firebase/ and AccessRules.cpp, which
/// must agree with these numbers) refuse writes beyond them; readers cut or refuse what an older client left beyond
/// them, so that no peer can make the game slow or its screens unreadable.
namespace bounds {

/// A friend profile's name.
inline constexpr int kNameLength = 32;
/// A friend code: the first word of a name and six digits.
inline constexpr int kCodeLength = 40;
inline constexpr int kStickerPathLength = 64;
inline constexpr int kMessageIdLength = 32;
/// The stickers that a player may still send today.
inline constexpr int kMessagesLeft = 5;
/// A family-tree member's name, birth date and weight.
inline constexpr int kTreeNameLength = 60;
inline constexpr int kTreeDateLength = 10;
inline constexpr int kTreeWeightLength = 12;

bool isText(const QJsonValue& value, int longest);
bool isName(const QJsonValue& value);
/// Upper-case letters and digits.
bool isCodeText(const QString& code);
bool isCode(const QJsonValue& value);
/// A whole number from 0 to `kMessagesLeft`, or, as a new profile holds it, such a digit as a text.
bool isMessagesLeft(const QJsonValue& value);
/// Every field is one of `allowed` and passes its check.
bool hasOnly(const QJsonObject& fields, const std::map<QString, bool (*)(const QJsonValue&)>& allowed);

}  // namespace bounds
}  // namespace solvira
