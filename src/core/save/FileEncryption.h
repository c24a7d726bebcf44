#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace solvira {

/// The one pass phrase of all enciphered files: the setting "passPhrase".
QString savePassPhrase();
/// Enciphers `text` with that pass phrase and replaces the file in one step. On failure: logs, keeps the old file,
/// returns false.
bool writeEnciphered(const QString& path, const QString& text);
/// The same with a pass phrase given, on any thread: the file's new contents, or nothing on failure (logged).
std::optional<QByteArray> writeEnciphered(const QString& path, const QString& text, const QString& passPhrase);

/// The cipher of the save, the analytics pool and the family tree: two-key TripleDES (ECB, PKCS7) under the MD5 of a
/// pass phrase, as Base64. Existing files fix this format; it deters casual reading and nothing more.
namespace FileEncryption {

/// The enciphered text, or "Wrong Input. " and the reason.
QString Encrypt(const QString& strToEncrypt, const QString& strKey);
/// The plain text, or "Wrong Input. " and the reason.
QString Decrypt(const QString& strEncrypted, const QString& strKey);
/// True when `result` is a failure text of `Encrypt` or `Decrypt`. Never write such a result to a file.
bool failed(const QString& result);

/// Blocks of eight bytes that have gone through the cipher in this process, either way.
std::uint64_t blocksTransformed();

/// Enciphers a text in pieces, for a file that changes piece by piece: each piece's Base64 depends on that piece alone,
/// and the pieces' Base64 forms joined are `Encrypt` of the pieces joined. Every piece but the last must be a whole
/// number of `kPieceBytes` long.
class Pieces {
public:
    /// Whole cipher blocks of eight bytes and whole Base64 groups of three.
    static constexpr int kPieceBytes = 24;

    explicit Pieces(const QString& passPhrase);

    /// A piece before the last, as Base64; nothing if its length is not a multiple of `kPieceBytes`.
    QByteArray inner(const QByteArray& piece) const;
    /// The last piece, padded as the end of the whole text, as Base64.
    QByteArray last(const QByteArray& piece) const;

    /// The key schedules of a pass phrase.
    struct Keys;

private:
    std::shared_ptr<const Keys> keys_;
};

}  // namespace FileEncryption
}  // namespace solvira
