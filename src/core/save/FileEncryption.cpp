#include "core/save/FileEncryption.h"

#include <openssl/evp.h>

#include <array>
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
    const QString enciphered = FileEncryption::Encrypt(text, savePassPhrase());
    if (!FileEncryption::failed(enciphered)) return Files::replace(path, enciphered.toUtf8());
    logError("Could not encipher " + path + ": " + enciphered);
    return false;
}

namespace FileEncryption {

namespace {

constexpr const char* kFailure = "Wrong Input. ";

enum class Direction { Decipher = 0, Encipher = 1 };

std::optional<QByteArray> transform(const QByteArray& input, const QString& passPhrase, Direction direction) {
    const QByteArray phrase = passPhrase.toLatin1();
    std::array<unsigned char, EVP_MAX_MD_SIZE> key{};
    if (!EVP_Digest(phrase.constData(), static_cast<size_t>(phrase.size()), key.data(), nullptr, EVP_md5(), nullptr))
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    const auto* in = reinterpret_cast<const unsigned char*>(input.constData());
    int body = 0;
    int tail = 0;
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr,
                                        static_cast<int>(direction)) &&
                      EVP_CipherUpdate(context.get(), out, &body, in, static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), out + body, &tail);
    if (!done) return std::nullopt;
    return output.left(body + tail);
}

}  // namespace

QString Encrypt(const QString& strToEncrypt, const QString& strKey) {
    const auto bytes = transform(strToEncrypt.toUtf8(), strKey, Direction::Encipher);
    return bytes ? QString::fromLatin1(bytes->toBase64()) : QString(kFailure) + "The cipher is not available.";
}

QString Decrypt(const QString& strEncrypted, const QString& strKey) {
    // Other tools wrap Base64 in lines.
    const QByteArray base64 = strEncrypted.simplified().remove(' ').toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return QString(kFailure) + "The text is not Base64.";
    const auto bytes = transform(*decoded, strKey, Direction::Decipher);
    return bytes ? QString::fromUtf8(*bytes) : QString(kFailure) + "The text is damaged or has another pass phrase.";
}

bool failed(const QString& result) {
    return result.startsWith(kFailure);
}

}  // namespace FileEncryption
}  // namespace solvira
