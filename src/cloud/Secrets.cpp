#include "cloud/Secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

namespace solvira {

QByteArray randomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    std::generate(bytes.begin(), bytes.end(), [] { return static_cast<char>(QRandomGenerator::system()->generate()); });
    return bytes;
}

QString randomToken() {
    constexpr int kTokenBytes = 32;
    return QString::fromLatin1(randomBytes(kTokenBytes).toHex());
}

QByteArray sha256(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

}  // namespace solvira
