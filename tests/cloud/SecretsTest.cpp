/*
 * Checks the key derivation and the byte comparison against results known beforehand. A derived
 * key must match a fixed one bit for bit, since a password stored earlier could not be verified by
 * a derivation that had drifted.
 */
#include "cloud/Secrets.h"

#include <gtest/gtest.h>

namespace solvira {
namespace {

TEST(Secrets, ScryptDerivesTheKeysOfItsStandardAndOfStoredPasswords) {
    struct Case {
        QByteArray password, salt;
        quint64 cost;
        int blockSize, lanes, length;
        QByteArray key;
    };
    QByteArray salt;
    // The salt is the bytes 0 to 15. It starts with a zero byte, so a derivation that took it for
    // a C string would see no salt at all.
    for (char byte = 0; byte < 16; ++byte) salt += byte;
    const Case cases[] = {
        {"", "", 16, 1, 1, 64,
         "77d6576238657b203b19ca42c18a0497f16b4844e3074ae8dfdffa3fede21442fcd0069ded0948f8326a753a0fc81f17e8d3e0fb2e"
         "0d3628cf35e20c38d18906"},
        {"password", "NaCl", 1024, 8, 16, 64,
         "fdbabe1c9d3472007856e7190d01e9fe7c6ad7cbc8237830e77376634b3731622eaf30d92e22a3886ff109279d9830dac727afb94a"
         "83ee6d8360cbdfa2cc0640"},
        // The cost of the embedded cloud's logins, with a password beyond ASCII.
        {QString("senha de três").toUtf8(), salt, 1 << 15, 8, 1, 32,
         "cc518216ab52967d7c9627aeec58c896f556f67f9bb6d78d2319c28b5b79c5f9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scrypt(c.password, c.salt, c.cost, c.blockSize, c.lanes, c.length).toHex(), c.key)
            << c.password.constData();
    }
}

TEST(Secrets, SameBytesComparesWholeStrings) {
    EXPECT_TRUE(sameBytes("abc", "abc"));
    EXPECT_TRUE(sameBytes("", ""));
    EXPECT_FALSE(sameBytes("abc", "abd"));
    EXPECT_FALSE(sameBytes("abc", "ab"));
    // The explicit length of 3 keeps what follows the zero byte. A comparison that stopped there
    // would see "a" twice and call the two equal.
    EXPECT_FALSE(sameBytes(QByteArray("a\0b", 3), QByteArray("a\0c", 3)));
}

}  // namespace
}  // namespace solvira
