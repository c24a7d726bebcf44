#pragma once

#include <QByteArray>
#include <QString>

namespace solvira {

/// Bytes from the system's secure generator.
QByteArray randomBytes(int count);
/// 256 secure random bits as 64 hexadecimal digits.
QString randomToken();
/// The SHA-256 digest of the text's UTF-8 bytes.
QByteArray sha256(const QString& text);

/// The key that scrypt derives from a password and a salt, as RFC 7914 defines it: `cost` is a power of two, and the
/// derivation holds 128 * `cost` * `blockSize` bytes while it runs.
QByteArray scrypt(const QByteArray& password, const QByteArray& salt, quint64 cost, int blockSize, int lanes,
                  int length);
/// Whether two byte strings are equal, in a time that does not tell where they first differ.
bool sameBytes(const QByteArray& a, const QByteArray& b);

}  // namespace solvira
