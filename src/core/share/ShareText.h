#pragma once

#include <QString>

namespace solvira {

/// The level that the reports give in place of a number.
inline const QString kSharedReport = "Relatorio";

/// The words that go with a shared picture of a game's level or of a report, ending in the web address.
QString shareText(const QString& gameID, const QString& fase, const QString& address);
/// The invitation that carries the player's friend code.
QString friendInvitationText(const QString& playerCode, const QString& address);
QString shareSubject();

}  // namespace solvira
