#pragma once

#include <QVariantMap>
#include <optional>

#include "cloud/CloudDocuments.h"

namespace solvira {

/// A profile, or an entry of a friend list.
struct AmigoPerfilDocument {
    /// The user id of a profile; the friend's code for an entry.
    QString FirestoreId;
    QString PlayerCode;
    QString PlayerName;

    /// Nothing when a field has the wrong type or the code is not one: other players write these. A long name is cut.
    static std::optional<AmigoPerfilDocument> read(const Document& document);
    /// The entry of a friend list that this record, read from `profile`, makes.
    QJsonObject entry(const Document& profile) const;
};

/// A received sticker.
struct MensagemDocument {
    QString FirebaseId;
    QString FromId;
    QString From;
    QString StickerPath;

    static std::optional<MensagemDocument> read(const Document& document);
};

/// Where the friends area keeps things, and whose they are.
namespace friends {

inline constexpr int limiteAmigos = 5;
inline constexpr int limiteMensagem = 5;
/// The most friends or stickers that one screen shows, whatever others have written.
inline constexpr int kShownAtMost = 20;

CloudDocuments& documents();
/// The signed-in player's user id; empty without one.
QString ownId();

QString profileOf(const QString& uid);
QString listOf(const QString& uid);
QString inboxOf(const QString& uid);
QString flagsOf(const QString& uid);
QString claimOf(const QString& code);
/// The first profile that carries the code.
Query profilesWithCode(const QString& code);

/// Three or more plain letters, digits and blanks, whose first word is long enough to make a code.
bool isValidName(const QString& name);
/// Only such a code may become a part of a path.
bool isWellFormedCode(const QString& code);

}  // namespace friends
}  // namespace solvira
