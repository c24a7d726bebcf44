#include "social/friends/older/FriendListManager.h"

#include <QJsonArray>

#include "core/accounts/Support.h"
#include "engine/Log.h"
#include "platform/Preferences.h"
#include "social/friends/FriendDocuments.h"
#include "social/friends/messages/Stickers.h"

namespace solvira {

namespace {

constexpr auto kNameKey = "user.playername";
constexpr auto kCodeKey = "user.friendcode";
constexpr double kPollSeconds = 10;
constexpr int kMessageIdLength = 12;

QString friendArrayOf(const QString& uid) {
    return "friend-list/" + uid;
}

QString messageArrayOf(const QString& uid) {
    return "friend-message/" + uid;
}

/// This list shows no messages of its own: a failure is only logged.
template <class T>
bool succeeded(const Result<T>& result) {
    if (!result.ok()) logWarning("Friend list: " + result.error().message);
    return result.ok();
}

}  // namespace

void FriendListManager::onEnable() {
    if (friends::ownId().isEmpty()) {
        panel = NotSignedIn;
    } else if (!service<Preferences>().has(kNameKey)) {
        panel = NameEntry;
    } else {
        showList();
    }
}

void FriendListManager::showList() {
    friendCode = service<Preferences>().getText(kCodeKey);
    panel = List;
    readFriends();
    cancelInvokes();
    invokeRepeating(0, kPollSeconds, [this] { readMessages(); });
}

void FriendListManager::readFriends() {
    friends::documents().get(friendArrayOf(friends::ownId())).then(this, [this](const Result<Document>& read) {
        if (!succeeded(read)) return;
        QVariantList entries;
        for (const QJsonValue& entry : read.value().fields["friends"].toArray()) {
            QVariantMap texts;
            for (const char* key : {"playerName", "playerFriendCode", "playerUserId"})
                texts[key] = entry[key].toString();
            entries << texts;
        }
        friendList = entries;
    });
}

void FriendListManager::readMessages() {
    friends::documents().get(messageArrayOf(friends::ownId())).then(this, [this](const Result<Document>& read) {
        if (!succeeded(read)) return;
        QVariantList entries;
        for (const QJsonValue& message : read.value().fields["messages"].toArray()) {
            entries << QVariantMap{{"friendName", message["friendName"].toString()},
                                   {"sticker", table<Stickers>().nameAt(message["stickerPath"].toString())}};
        }
        messageList = entries;
    });
}

void FriendListManager::CreateUserDetailsAction(const QString& name) {
    const QString uid = friends::ownId();
    const QString code = Ruvo::Support::generateFriendCode(name);
    friends::documents()
        .merge(friends::profileOf(uid), {{"playerName", name}, {"playerFriendCode", code}})
        .then(this, [=, this](const Result<Done>& written) {
            if (!succeeded(written)) return;
            friends::documents().set(friendArrayOf(uid), {{"friends", QJsonArray()}});
            friends::documents().set(messageArrayOf(uid), {{"messages", QJsonArray()}});
            service<Preferences>().setText(kNameKey, name);
            service<Preferences>().setText(kCodeKey, code);
            showList();
        });
}

void FriendListManager::AddFriendAction(const QString& typedCode) {
    const QString code = typedCode.toUpper();
    const auto holdsCode = [&](const QVariant& entry) { return entry.toMap().values().contains(code); };
    if (std::ranges::any_of(*friendList, holdsCode)) return;

    const QString uid = friends::ownId();
    const QJsonObject self{{"playerName", service<Preferences>().getText(kNameKey)},
                           {"playerFriendCode", *friendCode},
                           {"playerUserId", uid}};
    friends::documents()
        .query({"user-details", "playerFriendCode", code})
        .andThen(this,
                 [uid, self](const DocumentList& found) -> Task<Done> {
                     if (found.isEmpty()) return CloudError(CloudError::Code::NotFound, "no profile has that code");
                     QJsonObject entry = found.first().fields;
                     entry["playerUserId"] = found.first().id();
                     friends::documents().arrayUnion(friendArrayOf(found.first().id()), "friends", self);
                     return friends::documents().arrayUnion(friendArrayOf(uid), "friends", entry);
                 })
        .then(this, [this](const Result<Done>& added) {
            if (!succeeded(added)) return;
            readFriends();
            Q_EMIT friendAdded();
        });
}

void FriendListManager::SubmitMessageAction(const QString& friendUserId, const QString& sticker) {
    const QJsonObject message{{"message_id", Ruvo::Support::GenerateRandomString(kMessageIdLength)},
                              {"friendName", service<Preferences>().getText(kNameKey)},
                              {"stickerPath", Stickers::kFolder + sticker},
                              {"isRead", false}};
    friends::documents()
        .arrayUnion(messageArrayOf(friendUserId), "messages", message)
        .then(this, [this](const Result<Done>& sent) {
            if (succeeded(sent)) Q_EMIT messageSent();
        });
}

}  // namespace solvira
