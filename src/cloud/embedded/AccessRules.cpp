#include "cloud/embedded/AccessRules.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>

namespace solvira {
namespace {

/// A path with its ids blanked out, such as "user-details/*/friends".
QString shapeOf(const QString& path) {
    QStringList steps = path.split(u'/');
    for (qsizetype id = 1; id < steps.size(); id += 2) steps[id] = "*";
    return steps.join(u'/');
}

QString ownerOf(const QString& path) {
    return path.section(u'/', 1, 1);
}

bool isFriendCode(const QString& code) {
    static const QRegularExpression kCode(R"(\A[A-Z0-9]+\z)");
    return kCode.match(code).hasMatch();
}

}  // namespace

AccessRules::AccessRules(QString uid, Lookup before, Lookup after)
    : uid_(std::move(uid)), before_(std::move(before)), after_(std::move(after)) {}

bool AccessRules::mayRead(const CloudUser& caller, const QString& path) {
    static const QStringList kShared{"user-details", "user-details/*", "user-details/*/friends",
                                     "user-details/*/friends/*", "friend-codes/*"};
    static const QStringList kPrivate{"notifications/*", "friend-list/*", "friend-message/*",
                                      "friend-message/*/messages", "friend-message/*/messages/*"};
    const QString shape = shapeOf(path);
    return kShared.contains(shape) || (kPrivate.contains(shape) && ownerOf(path) == caller.uid);
}

bool AccessRules::mayWrite(const QString& path) const {
    const Change change{before_(path), after_(path)};
    const QString shape = shapeOf(path);
    const QString owner = ownerOf(path);
    const bool isOwner = owner == uid_;
    if (shape == "user-details/*") return isOwner && mayWriteProfile(change);
    if (shape == "friend-codes/*") return mayWriteCodeClaim(change);
    if (shape == "user-details/*/friends/*") return isOwner || mayWriteOthersFriend(change);
    if (shape == "friend-message/*/messages/*") return mayWriteMessage(owner, change);
    if (shape == "notifications/*") return isOwner || mayRaiseFlags(change);
    if (shape == "friend-list/*") return isOwner || mayJoinPrototypeList(change);
    if (shape == "friend-message/*") return isOwner || maySendPrototypeMessage(owner, change);
    return false;
}

bool AccessRules::ownsFile(const CloudUser& caller, const QString& path) {
    return path.section(u'/', 0, -2) == "general/" + caller.uid;
}

bool AccessRules::ownsNode(const CloudUser& caller, const QString& path) {
    const ProviderInfo* facebook = caller.findProvider(provider::kFacebook);
    return path == "savegame/" + caller.uid || (facebook && path == "quiz/" + facebook->userId);
}

bool AccessRules::isPublicNode(const QString& path) {
    return path == "latest_version";
}

// Friends know each other by code, so a profile may carry only a code that its owner has claimed.
bool AccessRules::mayWriteProfile(const Change& change) const {
    if (!change.after.fields.contains("PlayerCode")) return true;
    const QString code = change.after.fields["PlayerCode"].toString();
    return isFriendCode(code) && after_("friend-codes/" + code).fields.value("uid") == uid_;
}

bool AccessRules::mayWriteCodeClaim(const Change& change) const {
    const QJsonObject ownClaim{{"uid", uid_}};
    if (change.before.exists && change.before.fields != ownClaim) return false;
    const bool inUse = after_(profilePath()).fields.value("PlayerCode") == change.after.id();
    return change.after.exists ? inUse && change.after.fields == ownClaim : !inUse;
}

bool AccessRules::mayWriteOthersFriend(const Change& change) const {
    if (own("PlayerCode") != change.after.id()) return false;
    const QJsonObject ownEntry{{"PlayerName", own("PlayerName")}, {"PlayerCode", own("PlayerCode")}};
    return !change.after.exists || change.after.fields == ownEntry;
}

bool AccessRules::mayWriteMessage(const QString& recipient, const Change& change) const {
    if (!change.after.exists) return recipient == uid_;
    if (change.before.exists) {
        QStringList changed = change.changedFields();
        changed.removeAll("IsRead");
        return recipient == uid_ && changed.isEmpty();
    }
    const QJsonObject honest{{"From", own("PlayerName")},
                             {"FromId", own("PlayerCode")},
                             {"IsRead", false},
                             {"StickerPath", change.after.fields["StickerPath"].toString()}};
    const QString ownEntry = "user-details/" + recipient + "/friends/" + own("PlayerCode").toString();
    return change.after.fields == honest && before_(ownEntry).exists;
}

bool AccessRules::mayRaiseFlags(const Change& change) const {
    const auto isRaisedFlag = [&](const QString& field) {
        return (field == "FriendsNotification" || field == "MessageNotification") && change.after.fields[field] == true;
    };
    return change.after.exists && std::ranges::all_of(change.changedFields(), isRaisedFlag);
}

bool AccessRules::mayJoinPrototypeList(const Change& change) const {
    if (change.before.exists && change.before == change.after) return true;
    return own("playerName").isString() && change.appendedTo("friends") == ownPrototypeEntry();
}

bool AccessRules::maySendPrototypeMessage(const QString& recipient, const Change& change) const {
    const QJsonObject message = change.appendedTo("messages").value_or(QJsonObject());
    const QJsonObject honest{{"message_id", message["message_id"].toString()},
                             {"friendName", own("playerName")},
                             {"stickerPath", message["stickerPath"].toString()},
                             {"isRead", false}};
    const QJsonArray friends = before_("friend-list/" + recipient).fields.value("friends").toArray();
    return message == honest && friends.contains(ownPrototypeEntry());
}

/// A field of the caller's profile; null when it is missing.
QJsonValue AccessRules::own(const QString& field) const {
    const QJsonValue value = before_(profilePath()).fields.value(field);
    return value.isUndefined() ? QJsonValue() : value;
}

QJsonObject AccessRules::ownPrototypeEntry() const {
    return {{"playerName", own("playerName")}, {"playerFriendCode", own("playerFriendCode")}, {"playerUserId", uid_}};
}

QStringList AccessRules::Change::changedFields() const {
    QStringList fields = before.fields.keys() + after.fields.keys();
    fields.removeDuplicates();
    fields.removeIf([this](const QString& field) { return before.fields[field] == after.fields[field]; });
    return fields;
}

std::optional<QJsonObject> AccessRules::Change::appendedTo(const QString& field) const {
    QJsonArray list = after.fields[field].toArray();
    if (changedFields() != QStringList{field} || list.isEmpty()) return std::nullopt;
    const QJsonObject last = list.takeAt(list.size() - 1).toObject();
    if (list != before.fields[field].toArray()) return std::nullopt;
    return last;
}

}  // namespace solvira
