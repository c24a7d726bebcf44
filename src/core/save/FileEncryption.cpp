#include "core/save/FileEncryption.h"

// The low-level DES calls are deprecated in OpenSSL 3 but kept for old formats such as this one.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include <QCryptographicHash>

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/App.h"
#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/Settings.h"

namespace solvira {

QString savePassPhrase() {
    return service<Settings>().text("passPhrase");
}

bool writeEnciphered(const QString& path, const QString& text) {
    return writeEnciphered(path, text, savePassPhrase()).has_value();
}

std::optional<QByteArray> writeEnciphered(const QString& path, const QString& text, const QString& passPhrase) {
    const QString enciphered = FileEncryption::Encrypt(text, passPhrase);
    if (FileEncryption::failed(enciphered)) {
        logError("Could not encipher " + path + ": " + enciphered);
        return std::nullopt;
    }
    QByteArray contents = enciphered.toLatin1();
    if (!Files::replace(path, contents)) return std::nullopt;
    return contents;
}

namespace FileEncryption {

namespace {

constexpr const char* kFailure = "Wrong Input. ";

enum class Direction { Decipher = 0, Encipher = 1 };

constexpr int kBlock = 8;
static_assert(Pieces::kPieceBytes % kBlock == 0 && Pieces::kPieceBytes % 3 == 0);

std::atomic<std::uint64_t> transformedBlocks{0};

}  // namespace

/// Triple DES with two keys, block by block, keyed by the pass phrase's MD5: the format that every existing save has.
/// It calls the cipher directly, as OpenSSL's generic interface would first load a provider of every algorithm it has,
/// which costs each start 2 MB and 2 ms for this one old cipher.
struct Pieces::Keys {
    // The cipher reads them only, though its interface asks for them writable.
    mutable std::array<DES_key_schedule, 2> schedules{};

    explicit Keys(const QString& passPhrase) {
        const QByteArray key = QCryptographicHash::hash(passPhrase.toLatin1(), QCryptographicHash::Md5);
        for (size_t half = 0; half < schedules.size(); ++half) {
            DES_cblock part{};
            std::memcpy(part, key.constData() + half * kBlock, kBlock);
            DES_set_key_unchecked(&part, &schedules[half]);
        }
    }

    /// `data` must be whole blocks.
    void transform(QByteArray& data, Direction direction) const {
        const int mode = direction == Direction::Encipher ? DES_ENCRYPT : DES_DECRYPT;
        for (qsizetype at = 0; at < data.size(); at += kBlock) {
            auto* block = reinterpret_cast<DES_cblock*>(data.data() + at);
            DES_ecb3_encrypt(block, block, &schedules[0], &schedules[1], &schedules[0], mode);
        }
        transformedBlocks += static_cast<std::uint64_t>(data.size() / kBlock);
    }
};

namespace {

/// With PKCS #7 padding.
std::optional<QByteArray> transform(const QByteArray& input, const Pieces::Keys& keys, Direction direction) {
    QByteArray data = input;
    if (direction == Direction::Encipher) {
        const int padding = kBlock - data.size() % kBlock;
        data.append(padding, static_cast<char>(padding));
    } else if (data.isEmpty() || data.size() % kBlock != 0) {
        return std::nullopt;
    }
    keys.transform(data, direction);
    if (direction == Direction::Decipher) {
        const int padding = static_cast<unsigned char>(data.back());
        if (padding < 1 || padding > kBlock || !data.endsWith(QByteArray(padding, static_cast<char>(padding))))
            return std::nullopt;
        data.chop(padding);
    }
    return data;
}

}  // namespace

QString Encrypt(const QString& strToEncrypt, const QString& strKey) {
    const auto bytes = transform(strToEncrypt.toUtf8(), Pieces::Keys(strKey), Direction::Encipher);
    return bytes ? QString::fromLatin1(bytes->toBase64()) : QString(kFailure) + "The cipher is not available.";
}

QString Decrypt(const QString& strEncrypted, const QString& strKey) {
    // Other tools wrap Base64 in lines.
    const QByteArray base64 = strEncrypted.simplified().remove(' ').toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return QString(kFailure) + "The text is not Base64.";
    const auto bytes = transform(*decoded, Pieces::Keys(strKey), Direction::Decipher);
    return bytes ? QString::fromUtf8(*bytes) : QString(kFailure) + "The text is damaged or has another pass phrase.";
}

bool failed(const QString& result) {
    return result.startsWith(kFailure);
}

std::uint64_t blocksTransformed() {
    return transformedBlocks;
}

Pieces::Pieces(const QString& passPhrase) : keys_(std::make_shared<const Keys>(passPhrase)) {}

QByteArray Pieces::inner(const QByteArray& piece) const {
    if (piece.size() % kPieceBytes != 0) return {};
    QByteArray data = piece;
    keys_->transform(data, Direction::Encipher);
    return data.toBase64();
}

QByteArray Pieces::last(const QByteArray& piece) const {
    return transform(piece, *keys_, Direction::Encipher).value_or(QByteArray()).toBase64();
}

}  // namespace FileEncryption
}  // namespace solvira
