/*
 * Makes friend codes and the nonce texts used to bind a sign-in.
 */
#include "core/accounts/Support.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <stdexcept>

#include "engine/App.h"
#include "engine/Random.h"

namespace solvira::Ruvo::Support {

// "Ana Maria" with 4217 gives "ANA004217". An empty name, or one that starts with a space, has an
// empty first section and leaves only the digits.
QString generateFriendCode(const QString& userName) {
    constexpr int kDigits = 6;
    constexpr int kNumbers = 1'000'000;
    const QString number = QString::number(service<Random>().range(0, kNumbers)).rightJustified(kDigits, '0');
    return userName.section(' ', 0, 0).toUpper() + number;
}

QString GenerateRandomString(int length) {
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    // Without the letter O, to make 64.
    constexpr QLatin1String kCharacters("0123456789ABCDEFGHIJKLMNPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-._");
    // bounded(64) yields 0 to 63, so the index stays inside the table and each character carries 6
    // random bits.
    QString text;
    while (text.size() < length) text += kCharacters[QRandomGenerator::system()->bounded(kCharacters.size())];
    return text;
}

QString GenerateSHA256NonceFromRawNonce(const QString& rawNonce) {
    return QString::fromLatin1(QCryptographicHash::hash(rawNonce.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace solvira::Ruvo::Support
