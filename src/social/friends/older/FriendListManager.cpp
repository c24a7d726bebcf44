/*
 * Keeps a player's friends and received stickers as two arrays in cloud documents named by user
 * id, and copies them into the lists the panel shows. Enabling picks the panel: no user id means
 * NotSignedIn, no stored name means NameEntry, otherwise the list opens and message polling
 * starts. A new profile passes through a transaction that claims its friend code, and the local
 * preferences are written after that commit. Adding a friend goes from the typed code to its
 * claim, from there to the owner's profile, and then to both players' arrays. Failures end in the
 * log.
 */
#include "social/friends/older/FriendListManager.h"

#include <QJsonArray>

#include "cloud/FieldBounds.h"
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
constexpr int kMostCodeDraws = 5;

QString friendArrayOf(const QString& uid) {
    return "friend-list/" + uid;
}

QString messageArrayOf(const QString& uid) {
    return "friend-message/" + uid;
}

/// This list shows no messages of its own: a failure is only logged.
template <class T>
bool succeeded(const Result<T>& result) {
    // An error raised midway in a chain, such as the one from nobodyHas, also ends here, so
    // callers just return on false.
    if (!result.ok()) logWarning("Friend list: " + result.error().message);
    return result.ok();
}

CloudError nobodyHas(const QString& code) {
    return {CloudError::Code::NotFound, "no profile has the code " + code};
}

}  // namespace

void FriendListManager::onEnable() {
    if (friends::ownId().isEmpty()) {
        // The sign-in test comes first because the array paths used by the list are built from the
        // user id.
        panel = NotSignedIn;
    } else if (!service<Preferences>().has(kNameKey)) {
        panel = NameEntry;
    } else {
        showList();
    }
}

// Reached from onEnable and again after a profile is created. Friends are read once here and again
// after one is added, while messages are polled.
void FriendListManager::showList() {
    friendCode = service<Preferences>().getText(kCodeKey);
    panel = List;
    readFriends();
    // Any earlier poll is dropped first; otherwise a second call would leave two timers reading
    // the same document.
    cancelInvokes();
    // The delay of 0 brings the first read at once, and the next ones follow every 10 seconds.
    invokeRepeating(0, kPollSeconds, [this] { readMessages(); });
}

void FriendListManager::readFriends() {
    friends::documents().get(friendArrayOf(friends::ownId())).then(this, [this](const Result<Document>& read) {
        // After a failed read the list already on screen stays as it was.
        if (!succeeded(read)) return;
        QVariantList entries;
        // A missing field, or one that is no array, reads as an empty array, so the list simply
        // becomes empty.
        for (const QJsonValue& entry : read.value().fields["friends"].toArray()) {
            if (entries.size() == friends::kShownAtMost) break;
            // Names are cut to the length bound on reading, so an overlong one in the document
            // cannot reach the panel.
            entries << QVariantMap{{"playerName", entry["playerName"].toString().left(bounds::kNameLength)},
                                   {"playerFriendCode", entry["playerFriendCode"].toString()},
                                   {"playerUserId", entry["playerUserId"].toString()}};
        }
        friendList = entries;
    });
}

void FriendListManager::readMessages() {
    friends::documents().get(messageArrayOf(friends::ownId())).then(this, [this](const Result<Document>& read) {
        if (!succeeded(read)) return;
        // The latest, since none is ever removed.
        const QJsonArray messages = read.value().fields["messages"].toArray();
        QVariantList entries;
        // Starts so that the last kShownAtMost messages remain, oldest of them first. If that
        // limit were 50, 120 messages would start at index 70, and 30 messages at index 0, since
        // the negative difference is raised to 0.
        for (qsizetype index = std::max<qsizetype>(0, messages.size() - friends::kShownAtMost); index < messages.size();
             ++index) {
            const QJsonValue message = messages[index];
            const QString path = message["stickerPath"].toString();
            // An overlong path is turned into an empty sticker without searching the pages; nameAt
            // gives the same empty result for a path that is not in the table.
            entries << QVariantMap{
                {"friendName", message["friendName"].toString().left(bounds::kNameLength)},
                {"sticker", path.size() > bounds::kStickerPathLength ? QString() : table<Stickers>().nameAt(path)}};
        }
        messageList = entries;
    });
}

void FriendListManager::CreateUserDetailsAction(const QString& name) {
    createProfile(name, kMostCodeDraws);
}

// Tries one drawn code and calls itself with one draw fewer when that code is taken. Starting from
// 5, the attempts run with 5, 4, 3, 2 and 1 left, and the last one logs instead of drawing again.
void FriendListManager::createProfile(const QString& name, int drawsLeft) {
    const QString uid = friends::ownId();
    const QString code = Ruvo::Support::generateFriendCode(name);
    if (!friends::isWellFormedCode(code)) {
        logWarning("Friend list: a friend code is made of plain letters and digits, not of " + code);
        return;
    }
    // Claimed in the same commit, as the cafeteria's code is, so that nobody else can pass for its owner.
    const auto decide = [=](const DocumentList& read) -> DocumentWrites {
        // An existing claim means the code belongs to somebody. Returning no writes makes the
        // result false, which the continuation below takes as the sign to draw again.
        if (read[0].exists) return {};
        return {DocumentWrite::merge(friends::profileOf(uid), {{"playerName", name}, {"playerFriendCode", code}}),
                DocumentWrite::set(friends::claimOf(code), {{"uid", uid}})};
    };
    friends::documents()
        .runTransaction({friends::claimOf(code)}, this, decide)
        .then(this, [=, this](const Result<bool>& written) {
            if (!succeeded(written)) return;
            if (!written.value()) {
                if (drawsLeft > 1) return createProfile(name, drawsLeft - 1);
                return logWarning("Friend list: every code drawn for " + name + " was taken");
            }
            friends::documents().set(friendArrayOf(uid), {{"friends", QJsonArray()}});
            friends::documents().set(messageArrayOf(uid), {{"messages", QJsonArray()}});
            // onEnable looks for this name to choose its panel, so it is stored after the commit:
            // a failed attempt still leads back to NameEntry.
            service<Preferences>().setText(kNameKey, name);
            service<Preferences>().setText(kCodeKey, code);
            showList();
        });
}

void FriendListManager::AddFriendAction(const QString& typedCode) {
    // Typed codes are normalised before any comparison: " ab12cd34 " becomes "AB12CD34".
    const QString code = typedCode.trimmed().toUpper();
    const auto holdsCode = [&](const QVariant& entry) { return entry.toMap().values().contains(code); };
    if (std::ranges::any_of(*friendList, holdsCode)) return;
    if (!friends::isWellFormedCode(code)) return logWarning("Friend list: no profile has the code " + code);

    const QString uid = friends::ownId();
    const QJsonObject self{{"playerName", service<Preferences>().getText(kNameKey)},
                           {"playerFriendCode", *friendCode},
                           {"playerUserId", uid}};
    // Through the code's claim: a profile may say any code, but only its owner can have claimed it.
    friends::documents()
        .get(friends::claimOf(code))
        .andThen(this,
                 [](const Document& claim) -> Task<Document> {
                     const QString owner = claim.fields["uid"].toString();
                     // The owner becomes part of a document path, where a slash would lead to a
                     // different document.
                     if (owner.isEmpty() || owner.contains(u'/')) return nobodyHas(claim.id());
                     return friends::documents().get(friends::profileOf(owner));
                 })
        .andThen(this,
                 [uid, self, code](const Document& profile) -> Task<Done> {
                     // The claim and the profile must agree: a profile that now carries another
                     // code is treated as not found.
                     if (profile.fields["playerFriendCode"] != code) return nobodyHas(code);
                     const QJsonObject entry{
                         {"playerName", profile.fields["playerName"].toString().left(bounds::kNameLength)},
                         {"playerFriendCode", code},
                         {"playerUserId", profile.id()}};
                     friends::documents().arrayUnion(friendArrayOf(profile.id()), "friends", self);
                     return friends::documents().arrayUnion(friendArrayOf(uid), "friends", entry);
                 })
        .then(this, [this](const Result<Done>& added) {
            if (!succeeded(added)) return;
            readFriends();
            Q_EMIT friendAdded();
        });
}

void FriendListManager::SubmitMessageAction(const QString& friendUserId, const QString& sticker) {
    // The random id makes each message a distinct element. An array union skips an element equal
    // to one already there, so without it the same sticker sent twice would be stored once.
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
