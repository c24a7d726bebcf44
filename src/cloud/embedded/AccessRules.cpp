/*
 * Decides whether a caller may read or write a path in the embedded cloud. A path is first reduced
 * to a shape with its ids blanked out, and that shape selects the rule; a shape without a rule is
 * refused. Write rules compare the document before and after the writes being judged. Whatever the
 * caller must already be, such as a friend or the bearer of a name, is looked up in the state
 * before, while a profile and its code claims are checked against each other in the state after,
 * so that they can be written together.
 */
#include "cloud/embedded/AccessRules.h"

#include <QJsonArray>
#include <algorithm>

#include "cloud/FieldBounds.h"

namespace solvira {
namespace {

/// A path with its ids blanked out, such as "user-details/*/friends".
QString shapeOf(const QString& path) {
    QStringList steps = path.split(u'/');
    for (qsizetype id = 1; id < steps.size(); id += 2) steps[id] = "*";
    return steps.join(u'/');
}

// The second step of the path. Under "friend-codes" that is a code, not a user id, so the rule for
// codes does not use it.
QString ownerOf(const QString& path) {
    return path.section(u'/', 1, 1);
}

bool isStickerPath(const QJsonValue& value) {
    return bounds::isText(value, bounds::kStickerPathLength);
}

bool isMessageId(const QJsonValue& value) {
    return bounds::isText(value, bounds::kMessageIdLength);
}

// An absent field passes; one that is present must be a text within its bound.
bool isTreeMember(const QJsonValue& person) {
    const auto within = [&](const char* field, int longest) {
        return !person.toObject().contains(field) || bounds::isText(person[field], longest);
    };
    return within("name", bounds::kTreeNameLength) && within("data", bounds::kTreeDateLength) &&
           within("peso", bounds::kTreeWeightLength);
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
    // The owner may write any entry in the own list; somebody else may write only the entry that
    // describes themselves.
    if (shape == "user-details/*/friends/*") return isOwner || mayWriteOthersFriend(change);
    if (shape == "friend-message/*/messages/*") return mayWriteMessage(owner, change);
    if (shape == "notifications/*") return isOwner || mayRaiseFlags(change);
    if (shape == "friend-list/*") return isOwner || mayJoinPrototypeList(change);
    if (shape == "friend-message/*") return isOwner || maySendPrototypeMessage(owner, change);
    return false;
}

bool AccessRules::ownsFile(const CloudUser& caller, const QString& path) {
    // Dropping the last step of "general/u1/a.png" leaves "general/u1", which matches for u1. A
    // deeper "general/u1/x/a.png" leaves "general/u1/x" and is refused.
    return path.section(u'/', 0, -2) == "general/" + caller.uid;
}

bool AccessRules::ownsNode(const CloudUser& caller, const QString& path) {
    const ProviderInfo* facebook = caller.findProvider(provider::kFacebook);
    // Quiz nodes are keyed by the id at Facebook, not by the uid, so a caller without a linked
    // Facebook login owns none.
    return path == "savegame/" + caller.uid || (facebook && path == "quiz/" + facebook->userId);
}

bool AccessRules::isPublicNode(const QString& path) {
    return path == "latest_version";
}

bool AccessRules::mayStoreNode(const QString& path, const QJsonValue& value) {
    if (shapeOf(path) != "savegame/*") return true;
    // The database may hand a list back as an object keyed by index.
    const QJsonValue members = value["pessoas"];
    // Iterating a QJsonObject yields its values, so one lambda serves both forms. A savegame
    // without "pessoas" gives an empty array, for which all_of holds.
    const auto allFit = [](const auto& list) { return std::all_of(list.begin(), list.end(), isTreeMember); };
    return members.isObject() ? allFit(members.toObject()) : allFit(members.toArray());
}

// Friends know each other by code, so a profile may carry only codes that its owner has claimed; the cafeteria's and
// the older list's alike.
bool AccessRules::mayWriteProfile(const Change& change) const {
    const QJsonObject& fields = change.after.fields;
    const auto isClaimed = [&](const char* field) {
        // The claim is looked up in the state after, so a new code and its claim can arrive in the
        // same set of writes.
        return !fields.contains(field) ||
               after_("friend-codes/" + fields[field].toString()).fields.value("uid") == uid_;
    };
    return bounds::hasOnly(fields, {{"PlayerName", bounds::isName},
                                    {"PlayerCode", bounds::isCode},
                                    {"Mensagens", bounds::isMessagesLeft},
                                    {"playerName", bounds::isName},
                                    {"playerFriendCode", bounds::isCode}}) &&
           isClaimed("PlayerCode") && isClaimed("playerFriendCode");
}

// Ties a claim to the profile that uses it: it may be made only if the caller's profile ends up
// with the code, and removed only if it ends up without it. To move from code A to B, one set of
// writes can store the profile with B, claim B and delete the claim on A.
bool AccessRules::mayWriteCodeClaim(const Change& change) const {
    const QJsonObject ownClaim{{"uid", uid_}};
    // Somebody else's claim can be neither taken over nor deleted.
    if (change.before.exists && change.before.fields != ownClaim) return false;
    const QJsonObject profile = after_(profilePath()).fields;
    // A deletion is judged by this id too, so the lookup must return a document that knows its id
    // even when it does not exist.
    const QString code = change.after.id();
    const bool inUse = profile.value("PlayerCode") == code || profile.value("playerFriendCode") == code;
    return change.after.exists ? inUse && change.after.fields == ownClaim : !inUse;
}

bool AccessRules::mayWriteOthersFriend(const Change& change) const {
    // Entries are named by the friend's code: a caller whose code is "AB12" may touch
    // ".../friends/AB12" and no other. Without a code, own() gives null, which equals no id.
    if (own("PlayerCode") != change.after.id()) return false;
    const QJsonObject ownEntry{{"PlayerName", own("PlayerName")}, {"PlayerCode", own("PlayerCode")}};
    // Equality alone would let an entry with a null name match a profile that has no name, hence
    // the check of the name as well.
    return !change.after.exists || (change.after.fields == ownEntry && bounds::isName(ownEntry["PlayerName"]));
}

// Deleting a message and marking it as read are for the recipient; creating one is for a sender
// who is already in the recipient's friend list.
bool AccessRules::mayWriteMessage(const QString& recipient, const Change& change) const {
    if (!change.after.exists) return recipient == uid_;
    if (change.before.exists) {
        QStringList changed = change.changedFields();
        // With "IsRead" set aside nothing else may differ, so the text and sender of a delivered
        // message stay fixed.
        changed.removeAll("IsRead");
        return recipient == uid_ && changed.isEmpty();
    }
    // Rebuilds the message from the sender's own profile and takes only the sticker path from the
    // write. A false name, an extra field or a message already marked as read then makes the
    // comparison fail; a sticker path that is not a text turns into "" here and fails too.
    const QJsonObject honest{{"From", own("PlayerName")},
                             {"FromId", own("PlayerCode")},
                             {"IsRead", false},
                             {"StickerPath", change.after.fields["StickerPath"].toString()}};
    // Looked up in the state before: an entry added by the same set of writes does not count.
    const QString ownEntry = "user-details/" + recipient + "/friends/" + own("PlayerCode").toString();
    return change.after.fields == honest && bounds::isName(honest["From"]) && bounds::isCode(honest["FromId"]) &&
           isStickerPath(honest["StickerPath"]) && before_(ownEntry).exists;
}

bool AccessRules::mayRaiseFlags(const Change& change) const {
    const auto isRaisedFlag = [&](const QString& field) {
        return (field == "FriendsNotification" || field == "MessageNotification") && change.after.fields[field] == true;
    };
    // A write that changes nothing would tell whether it matched what the document holds.
    const QStringList changed = change.changedFields();
    // Turning "FriendsNotification" from false to true passes. Lowering or removing a flag fails,
    // as the new value is not true, and so does touching another field.
    return change.after.exists && !changed.isEmpty() && std::ranges::all_of(changed, isRaisedFlag);
}

bool AccessRules::mayJoinPrototypeList(const Change& change) const {
    // own() gives null for a missing field, so name and code are checked before the entry built
    // from them is compared. An empty result from appendedTo equals no entry.
    return bounds::isName(own("playerName")) && bounds::isCode(own("playerFriendCode")) &&
           change.appendedTo("friends") == ownPrototypeEntry();
}

bool AccessRules::maySendPrototypeMessage(const QString& recipient, const Change& change) const {
    // When the write is not a pure append, this is an empty object, which can never equal the
    // four-field message below.
    const QJsonObject message = change.appendedTo("messages").value_or(QJsonObject());
    const QJsonObject honest{{"message_id", message["message_id"].toString()},
                             {"friendName", own("playerName")},
                             {"stickerPath", message["stickerPath"].toString()},
                             {"isRead", false}};
    // The whole entry has to match, name included: a sender whose playerName differs from the one
    // in the recipient's list is refused.
    const QJsonArray friends = before_("friend-list/" + recipient).fields.value("friends").toArray();
    return message == honest && isMessageId(honest["message_id"]) && isStickerPath(honest["stickerPath"]) &&
           bounds::isName(honest["friendName"]) && friends.contains(ownPrototypeEntry());
}

/// A field of the caller's profile; null when it is missing.
QJsonValue AccessRules::own(const QString& field) const {
    const QJsonValue value = before_(profilePath()).fields.value(field);
    // Putting an undefined value into a QJsonObject leaves the key out, so an entry lacking that
    // field would compare equal to the expected one. Null keeps the key and makes them differ.
    return value.isUndefined() ? QJsonValue() : value;
}

QJsonObject AccessRules::ownPrototypeEntry() const {
    return {{"playerName", own("playerName")}, {"playerFriendCode", own("playerFriendCode")}, {"playerUserId", uid_}};
}

QStringList AccessRules::Change::changedFields() const {
    // Keys of both sides are needed to notice added and removed fields; the side that lacks a
    // field yields undefined, which differs even from a stored null.
    QStringList fields = before.fields.keys() + after.fields.keys();
    fields.removeDuplicates();
    fields.removeIf([this](const QString& field) { return before.fields[field] == after.fields[field]; });
    return fields;
}

std::optional<QJsonObject> AccessRules::Change::appendedTo(const QString& field) const {
    QJsonArray list = after.fields[field].toArray();
    if (changedFields() != QStringList{field} || list.isEmpty()) return std::nullopt;
    // Takes the last element off and requires the rest to be the old list. From [a, b] to [a, b,
    // c] gives c; from [a, b] to [a, c] gives nothing, since [a] is not [a, b]. A list that was
    // missing before reads as empty, so its first element counts as appended.
    const QJsonObject last = list.takeAt(list.size() - 1).toObject();
    if (list != before.fields[field].toArray()) return std::nullopt;
    return last;
}

}  // namespace solvira
