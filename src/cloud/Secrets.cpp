/*
 * Makes random tokens, digests and scrypt keys, and compares byte strings. The scrypt derivation
 * expands password and salt into lanes, mixes each lane in place with the help of a large table,
 * and then uses the mixed lanes as the salt for the final key. The mixing helpers work on 32-bit
 * words in buffers that their callers own.
 */
#include "cloud/Secrets.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace solvira {

QByteArray randomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    // Each call yields 32 random bits, of which the cast keeps the low 8.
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

namespace {

constexpr int kWordsInSalsaBlock = 16;

/// PBKDF2 with HMAC-SHA-256 and a single iteration, the form that scrypt uses on both sides of its mixing.
QByteArray pbkdf2Once(const QByteArray& password, const QByteArray& salt, qsizetype length) {
    QByteArray derived;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    // Blocks are numbered from 1 and give 32 bytes each: a length of 40 takes two blocks, cut from
    // 64 bytes to 40.
    for (quint32 block = 1; derived.size() < length; ++block) {
        // Resetting clears the data but keeps the password as the key.
        mac.reset();
        mac.addData(salt);
        // PBKDF2 defines the block number as big-endian, so the host's order would give other
        // keys.
        const quint32 index = qToBigEndian(block);
        mac.addData(reinterpret_cast<const char*>(&index), sizeof index);
        derived += mac.result();
    }
    derived.truncate(length);
    return derived;
}

/// Salsa20/8's core, in place on 16 words.
void salsa8(quint32* block) {
    std::array<quint32, kWordsInSalsaBlock> x{};
    // The input stays untouched in `block`, because the last loop adds it to the scrambled copy.
    // Without that sum the rounds could be run backwards.
    std::memcpy(x.data(), block, sizeof x);
    const auto quarter = [&x](int a, int b, int c, int d) {
        x[b] ^= std::rotl(x[a] + x[d], 7);
        x[c] ^= std::rotl(x[b] + x[a], 9);
        x[d] ^= std::rotl(x[c] + x[b], 13);
        x[a] ^= std::rotl(x[d] + x[c], 18);
    };
    // Each pass does two rounds, four columns and then four rows, so 4 passes make the 8 rounds.
    for (int round = 0; round < 8; round += 2) {
        quarter(0, 4, 8, 12);
        quarter(5, 9, 13, 1);
        quarter(10, 14, 2, 6);
        quarter(15, 3, 7, 11);
        quarter(0, 1, 2, 3);
        quarter(5, 6, 7, 4);
        quarter(10, 11, 8, 9);
        quarter(15, 12, 13, 14);
    }
    for (int word = 0; word < kWordsInSalsaBlock; ++word) block[word] += x[word];
}

/// scrypt's BlockMix of 2 * `r` Salsa blocks from `in` to `out`.
void blockMix(const quint32* in, quint32* out, int r) {
    // The two buffers must not overlap: block 1 is written to place `r` before block `r` has been
    // read.
    std::array<quint32, kWordsInSalsaBlock> x{};
    std::memcpy(x.data(), in + (2 * r - 1) * kWordsInSalsaBlock, sizeof x);
    for (int block = 0; block < 2 * r; ++block) {
        for (int word = 0; word < kWordsInSalsaBlock; ++word) x[word] ^= in[block * kWordsInSalsaBlock + word];
        salsa8(x.data());
        // The even blocks go to the first half, the odd ones to the second.
        quint32* to = out + (block / 2 + (block % 2) * r) * kWordsInSalsaBlock;
        // With `r` = 8, block 3 lands at 3 / 2 + 8 = 9.
        std::memcpy(to, x.data(), sizeof x);
    }
}

/// scrypt's ROMix of one lane, of 32 * `r` little-endian words, in place.
void roMix(quint32* lane, int r, quint64 cost) {
    const size_t words = size_t(32) * r;
    // One row for each step of `cost`: with `r` = 8 a row is 1024 bytes, so a cost of 16384 takes
    // 16 MiB.
    std::vector<quint32> table(words * cost);
    std::vector<quint32> x(lane, lane + words);
    std::vector<quint32> y(words);
    for (quint64 i = 0; i < cost; ++i) {
        std::copy(x.begin(), x.end(), table.begin() + qsizetype(i * words));
        blockMix(x.data(), y.data(), r);
        // Swapping saves a copy and keeps input and output of the next mix apart.
        x.swap(y);
    }
    for (quint64 i = 0; i < cost; ++i) {
        const quint64 low = x[words - kWordsInSalsaBlock];
        const quint64 high = x[words - kWordsInSalsaBlock + 1];
        // The row depends on the data mixed so far, so the whole table must be at hand. The mask
        // replaces a modulo because `cost` is a power of two: 37 & 15 is 5, as is 37 % 16.
        const quint64 j = (low | high << 32) & (cost - 1);
        const quint32* row = table.data() + j * words;
        for (size_t word = 0; word < words; ++word) x[word] ^= row[word];
        blockMix(x.data(), y.data(), r);
        x.swap(y);
    }
    std::copy(x.begin(), x.end(), lane);
}

}  // namespace

QByteArray scrypt(const QByteArray& password, const QByteArray& salt, quint64 cost, int blockSize, int lanes,
                  int length) {
    // Callers must keep to these bounds themselves, since the assertion can be compiled out.
    Q_ASSERT(cost > 1 && std::has_single_bit(cost) && blockSize > 0 && lanes > 0);
    const qsizetype laneBytes = qsizetype(128) * blockSize;
    QByteArray mixed = pbkdf2Once(password, salt, laneBytes * lanes);
    std::vector<quint32> words(size_t(mixed.size()) / sizeof(quint32));
    // scrypt reads its words as little-endian; converting here and back below gives the same key
    // on any host.
    for (size_t word = 0; word < words.size(); ++word)
        words[word] = qFromLittleEndian<quint32>(mixed.constData() + word * 4);
    // Lanes run one after another, so only one table exists at a time. With a block size of 8,
    // lane 2 starts at word 2 * 1024 / 4 = 512.
    for (int lane = 0; lane < lanes; ++lane) roMix(words.data() + size_t(lane) * laneBytes / 4, blockSize, cost);
    for (size_t word = 0; word < words.size(); ++word) qToLittleEndian(words[word], mixed.data() + word * 4);
    return pbkdf2Once(password, mixed, length);
}

bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // Differences pile up without an early exit, and a bit once set is never cleared by later
    // equal bytes.
    for (qsizetype at = 0; at < a.size(); ++at) difference |= static_cast<unsigned char>(a[at] ^ b[at]);
    return difference == 0;
}

}  // namespace solvira
