#pragma once

#include <QString>

namespace solvira::Ruvo::Support {

/// The first word of the name and six random digits, in upper case: "ANA004217".
QString generateFriendCode(const QString& userName);
/// A text from a secure random source. Throws std::invalid_argument unless `length` is positive.
QString GenerateRandomString(int length);
/// The SHA-256 of the text as 64 lower-case hexadecimal digits.
QString GenerateSHA256NonceFromRawNonce(const QString& rawNonce);

}  // namespace solvira::Ruvo::Support
