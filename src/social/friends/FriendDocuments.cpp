#include "social/friends/FriendDocuments.h"

#include <QRegularExpression>

#include "cloud/Cloud.h"
#include "core/accounts/FirebaseAccountsHandler.h"
#include "engine/Log.h"

namespace solvira {

namespace {

/// Copies the named text fields; a missing one stays empty.
bool copyTexts(const Document& document, std::initializer_list<std::pair<const char*, QString*>> properties) {
    for (const auto& [name, property] : properties) {
        const QJsonValue value = document.fields[name];
        if (!value.isString() && !value.isUndefined() && !value.isNull()) {
            logWarning(QString("Skipping %1: \"%2\" is not a text").arg(document.path, name));
            return false;
        }
        *property = value.toString();
    }
    return true;
}

}  // namespace

std::optional<AmigoPerfilDocument> AmigoPerfilDocument::read(const Document& document) {
    AmigoPerfilDocument record{.FirestoreId = document.id()};
    const bool copied = copyTexts(document, {{"PlayerCode", &record.PlayerCode}, {"PlayerName", &record.PlayerName}});
    return copied ? std::optional(record) : std::nullopt;
}

std::optional<MensagemDocument> MensagemDocument::read(const Document& document) {
    MensagemDocument record{.FirebaseId = document.id()};
    const bool copied =
        copyTexts(document, {{"FromId", &record.FromId}, {"From", &record.From}, {"StickerPath", &record.StickerPath}});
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
    return {"user-details", "PlayerCode", code};
}

bool isValidName(const QString& name) {
    static const QRegularExpression kName(R"(\A[a-zA-Z0-9]{2}[a-zA-Z0-9 ]+\z)");
    return kName.match(name).hasMatch();
}

bool isWellFormedCode(const QString& code) {
    static const QRegularExpression kCode(R"(\A[A-Z0-9]+\z)");
    return kCode.match(code).hasMatch();
}

}  // namespace friends
}  // namespace solvira
