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

}  // namespace solvira
