/*
 * Checks the ciphers against fixed answers, and then that keys, text or data that do not fit raise
 * CryptoError instead of giving a result. Encrypted bytes travel as Base64, so the known answers
 * cover both conversions in both directions.
 */
#include "platform/Crypto.h"

#include <gtest/gtest.h>

using namespace Platform::Crypto;
using Platform::CryptoError;

namespace {

const QByteArray ThreeKeys = QByteArray::fromHex("0123456789abcdef23456789abcdef01456789abcdef0123");
// With 16 bytes the first key also serves as the third, which is what -des-ede-ecb does.
const QByteArray TwoKeys = ThreeKeys.first(16);

// Made with: printf TEXT | openssl enc -des-ede3-ecb (or -des-ede-ecb) -K KEY -base64
TEST(Crypto, TripleDesMatchesTheOpensslCommand) {
    // Padding adds one to eight bytes: empty text becomes one block of 8 bytes, and the eight
    // bytes of "8 bytes!" become two blocks.
    const struct {
        QByteArray key;
        QByteArray plain;
        QString cipher;
    } vectors[] = {
        {ThreeKeys, "", "gyhGtS+eIT0="},
        {ThreeKeys, "8 bytes!", "9PJUxlR621eDKEa1L54hPQ=="},
        {ThreeKeys, "واژه: word", "JrgRX0cCkquoCq0+WQjO2g=="},
        {TwoKeys, "", "XbKBAGE6wiU="},
        {TwoKeys, "8 bytes!", "QvnDWnZkT2NdsoEAYTrCJQ=="},
        {TwoKeys, "واژه: word", "/amuY17OZn62p4FAT+17GA=="},
    };
    for (const auto& [key, plain, cipher] : vectors) {
        EXPECT_EQ(ToBase64(TripleDesEncrypt(plain, key)), cipher);
        EXPECT_EQ(TripleDesDecrypt(FromBase64(cipher), key), plain);
    }
}

TEST(Crypto, TripleDesRefusesBadKeysAndDamagedText) {
    const QByteArray first = ThreeKeys.first(8);
    // DES ignores the lowest bit of each key byte, so this is the same key as the first although
    // its bytes differ.
    const QByteArray firstWithOtherParity = QByteArray::fromHex("0022446688aaccee");
    // Three lengths are wrong. The other two repeat a key in neighbouring places, where encrypting
    // and decrypting cancel out and leave single DES.
    for (const QByteArray& key : {QByteArray(), first, ThreeKeys.first(20), QByteArray(first + firstWithOtherParity),
                                  QByteArray(ThreeKeys.last(8) + first + first)})
        EXPECT_THROW(TripleDesEncrypt("word", key), CryptoError) << key.toHex().toStdString();

    const QByteArray cipher = TripleDesEncrypt("word", ThreeKeys);
    EXPECT_THROW(TripleDesDecrypt(cipher, TwoKeys), CryptoError);
    EXPECT_THROW(TripleDesDecrypt(cipher.chopped(1), ThreeKeys), CryptoError);
}

TEST(Crypto, Base64IsStrictButForWhiteSpace) {
    EXPECT_EQ(FromBase64("d29y\r\nZA== "), "word");
    // In order: padding left out, a foreign character, padding in the middle, the URL alphabet,
    // nothing but padding, and text outside ASCII.
    for (const char* text : {"d29yZA", "d29y*A==", "d2=yZA==", "d29y-_==", "====", "واژه"})
        EXPECT_THROW(FromBase64(text), CryptoError) << text;
}

TEST(Crypto, SealedDataOpensOnlyWholeAndWithItsKey) {
    const QByteArray key = RandomBytes(SealKeySize);
    const QByteArray sealed = Seal("secret", key);
    EXPECT_EQ(Unseal(sealed, key), "secret");
    // Sealing the same data twice must differ, so equal contents cannot be recognised from
    // outside.
    EXPECT_NE(Seal("secret", key), sealed);

    EXPECT_THROW(Unseal(sealed, RandomBytes(SealKeySize)), CryptoError);
    EXPECT_THROW(Unseal(sealed.chopped(1), key), CryptoError);
    EXPECT_THROW(Unseal("short", key), CryptoError);
}

} // namespace
