#include "social/friends/FriendDocuments.h"

#include <QRegularExpression>
#include <QSet>

#include "cloud/Cloud.h"
#include "cloud/FieldBounds.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "engine/Log.h"

namespace solvira {

namespace {

/// Kept for the run, so that a peer's document is reported once, not at every snapshot.
Static<QSet<QString>> reported;

void reportOnce(const Document& document, const QString& problem) {
    if (!reported->contains(document.path)) logWarning(QString("%1: %2").arg(document.path, problem));
    reported->insert(document.path);
}

/// How a field that another player wrote is taken.
enum class Kind {
    Name,  ///< Cut to its bound.
    Code,  ///< Refused unless it is one.
    Path,  ///< Dropped when it is too long.
};

/// Copies the named text fields; a missing one stays empty. Nothing when a field has the wrong type or a code is not
/// one, since other players write these.
bool copyTexts(const Document& document, std::initializer_list<std::tuple<const char*, Kind, QString*>> properties) {
    for (const auto& [name, kind, property] : properties) {
        const QJsonValue value = document.fields[name];
        if (!value.isString() && !value.isUndefined() && !value.isNull()) {
            reportOnce(document, QString("skipped, since \"%1\" is not a text").arg(name));
            return false;
        }
        QString text = value.toString();
        if (kind == Kind::Code && !text.isEmpty() && !bounds::isCodeText(text)) {
            reportOnce(document, QString("skipped, since \"%1\" is not a friend code").arg(name));
            return false;
        }
        const int longest = kind == Kind::Name ? bounds::kNameLength : bounds::kStickerPathLength;
        if (kind != Kind::Code && text.size() > longest) {
            reportOnce(document, QString("\"%1\" is %2 characters long").arg(name).arg(text.size()));
            text = kind == Kind::Name ? text.left(longest - 1) + u'…' : QString();
        }
        *property = text;
    }
    return true;
}

}  // namespace

std::optional<AmigoPerfilDocument> AmigoPerfilDocument::read(const Document& document) {
    AmigoPerfilDocument record{.FirestoreId = document.id()};
    const bool copied = copyTexts(
        document, {{"PlayerCode", Kind::Code, &record.PlayerCode}, {"PlayerName", Kind::Name, &record.PlayerName}});
    return copied ? std::optional(record) : std::nullopt;
}

QJsonObject AmigoPerfilDocument::entry(const Document& profile) const {
    QJsonObject fields{{"PlayerName", PlayerName}, {"PlayerCode", PlayerCode}};
    if (bounds::isMessagesLeft(profile.fields["Mensagens"])) fields["Mensagens"] = profile.fields["Mensagens"];
    return fields;
}

std::optional<MensagemDocument> MensagemDocument::read(const Document& document) {
    MensagemDocument record{.FirebaseId = document.id()};
    const bool copied = copyTexts(document, {{"FromId", Kind::Code, &record.FromId},
                                             {"From", Kind::Name, &record.From},
                                             {"StickerPath", Kind::Path, &record.StickerPath}});
    return copied ? std::optional(record) : std::nullopt;
}

namespace friends {

CloudDocuments& documents() {
    return service<Cloud>().documents();
}

QString ownId() {
    const CloudUser* user = FirebaseAccountsHandler::user();
    return user ? user->uid : QString();
}

QString profileOf(const QString& uid) {
    return "user-details/" + uid;
}

QString listOf(const QString& uid) {
    return profileOf(uid) + "/friends";
}

QString inboxOf(const QString& uid) {
    return "friend-message/" + uid + "/messages";
}

QString flagsOf(const QString& uid) {
    return "notifications/" + uid;
}

QString claimOf(const QString& code) {
    return "friend-codes/" + code;
}

Query profilesWithCode(const QString& code) {
    return {"user-details", "PlayerCode", code, 1};
}

bool isValidName(const QString& name) {
    static const QRegularExpression kName(R"(\A[a-zA-Z0-9]{2}[a-zA-Z0-9 ]+\z)");
    return kName.match(name).hasMatch();
}

bool isWellFormedCode(const QString& code) {
    return bounds::isCodeText(code);
}

}  // namespace friends
}  // namespace solvira
