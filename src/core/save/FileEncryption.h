#pragma once

#include <QString>

namespace solvira {

/// The one pass phrase of all enciphered files: the setting "passPhrase".
QString savePassPhrase();
/// Enciphers `text` with that pass phrase and replaces the file in one step. On failure: logs, keeps the old file,
/// returns false.
bool writeEnciphered(const QString& path, const QString& text);

/// The cipher of the save, the analytics pool and the family tree: two-key TripleDES (ECB, PKCS7) under the MD5 of a
/// pass phrase, as Base64. Existing files fix this format; it deters casual reading and nothing more.
namespace FileEncryption {

/// The enciphered text, or "Wrong Input. " and the reason.
QString Encrypt(const QString& strToEncrypt, const QString& strKey);
/// The plain text, or "Wrong Input. " and the reason.
QString Decrypt(const QString& strEncrypted, const QString& strKey);
/// True when `result` is a failure text of `Encrypt` or `Decrypt`. Never write such a result to a file.
bool failed(const QString& result);

}  // namespace FileEncryption
}  // namespace solvira
