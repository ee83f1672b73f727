/*
 * Encrypts, decrypts and reads certificates through OpenSSL, turning its failures into CryptoError
 * by way of Check. Triple DES and sealing both run through Cipher, made anew for each text because
 * its context carries the state of one pass. For sealing the order matters: the tag can be read
 * only after encrypting, and must be set before decrypting ends.
 */
#include "platform/Crypto.h"

#include <QUuid>

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

namespace Platform::Crypto {
namespace {

constexpr int DesKeySize = 8;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

// The values are passed to OpenSSL as they are: 0 decrypts and 1 encrypts.
enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* Room(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(bool succeeded, const char* complaint) {
    if (!succeeded)
        throw CryptoError(complaint);
}

/// One pass of a cipher over one text.
class Cipher {
public:
    Cipher(const EVP_CIPHER* kind, Direction direction, const QByteArray& key, const QByteArray& nonce = {}) {
        // OpenSSL takes a bare pointer and reads as many bytes as the cipher needs, so a shorter
        // key would be read past its end.
        Check(_context && key.size() == EVP_CIPHER_get_key_length(kind), "The key has the wrong length");
        Check(EVP_CipherInit_ex(_context.get(), kind, nullptr, Bytes(key), Bytes(nonce), static_cast<int>(direction)),
              "The cipher is not available");
    }

    QByteArray Transform(const QByteArray& input) {
        // The output can outgrow the input by up to a block: 16 bytes under Triple DES become 24,
        // 16 from the update and 8 of padding from the final call. In GCM decryption that final
        // call is also what compares the tag.
        QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int head = 0;
        int tail = 0;
        Check(EVP_CipherUpdate(_context.get(), Room(output), &head, Bytes(input), static_cast<int>(input.size())) &&
                  EVP_CipherFinal_ex(_context.get(), Room(output) + head, &tail),
              "The data is damaged or belongs to another key");
        return output.first(head + tail);
    }

    QByteArray Tag() {
        QByteArray tag(TagSize, '\0');
        Check(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_AEAD_GET_TAG, TagSize, tag.data()) > 0, "No tag was made");
        return tag;
    }

    void ExpectTag(QByteArray tag) {
        Check(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_AEAD_SET_TAG, TagSize, tag.data()) > 0,
              "The tag is invalid");
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

/// Two equal neighbouring DES keys cancel out. The lowest bit of each byte is parity and takes no part.
bool CollapsesIntoSingleDes(QByteArray key) {
    // With the parity bits set, bytes 0x10 and 0x11 compare as equal.
    for (char& byte : key)
        byte |= 1;
    const QByteArray middle = key.mid(DesKeySize, DesKeySize);
    // For a 16-byte key the last part is empty and never equals the 8-byte middle.
    return middle == key.first(DesKeySize) || middle == key.mid(2 * DesKeySize);
}

QByteArray TripleDes(Direction direction, const QByteArray& input, const QByteArray& key) {
    const bool hasTwoKeys = key.size() == 2 * DesKeySize;
    Check(hasTwoKeys || key.size() == 3 * DesKeySize, "A Triple DES key has 16 or 24 bytes");
    // Comes after the length check, because cutting out the first 8 bytes needs a key at least
    // that long.
    Check(!CollapsesIntoSingleDes(key), "The Triple DES key is weak");
    return Cipher(hasTwoKeys ? EVP_des_ede_ecb() : EVP_des_ede3_ecb(), direction, key).Transform(input);
}

} // namespace

QString ToBase64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray FromBase64(const QString& text) {
    constexpr int GroupSize = 4;
    const QByteArray compact = text.toUtf8().simplified().replace(' ', "");
    const auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    // Two characters such as "QQ" are refused for want of padding, while "QQ==" passes.
    Check(result && compact.size() % GroupSize == 0, "The text is not Base64");
    return *result;
}

QByteArray TripleDesEncrypt(const QByteArray& plain, const QByteArray& key) {
    return TripleDes(Direction::Encrypt, plain, key);
}

bool IsTripleDesKey(const QByteArray& key) {
    return (key.size() == 2 * DesKeySize || key.size() == 3 * DesKeySize) && !CollapsesIntoSingleDes(key);
}

QByteArray TripleDesDecrypt(const QByteArray& cipher, const QByteArray& key) {
    return TripleDes(Direction::Decrypt, cipher, key);
}

QByteArray Seal(const QByteArray& plain, const QByteArray& key) {
    const QByteArray nonce = RandomBytes(NonceSize);
    Cipher cipher(EVP_aes_256_gcm(), Direction::Encrypt, key, nonce);
    // Encrypted in a statement of its own, since the operands of + may be evaluated in either
    // order and Tag needs a finished pass. Five plain bytes give 12 + 16 + 5 = 33.
    const QByteArray body = cipher.Transform(plain);
    return nonce + cipher.Tag() + body;
}

QByteArray Unseal(const QByteArray& sealed, const QByteArray& key) {
    Check(sealed.size() >= NonceSize + TagSize, "The sealed data is cut short");
    Cipher cipher(EVP_aes_256_gcm(), Direction::Decrypt, key, sealed.first(NonceSize));
    cipher.ExpectTag(sealed.sliced(NonceSize, TagSize));
    return cipher.Transform(sealed.sliced(NonceSize + TagSize));
}

QByteArray CertificatePublicKey(const QByteArray& certificate) {
    const unsigned char* cursor = Bytes(certificate);
    const std::unique_ptr<X509, decltype(&X509_free)> parsed(d2i_X509(nullptr, &cursor, certificate.size()), X509_free);
    Check(parsed != nullptr, "The bytes are not a certificate");
    const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(parsed.get());
    // The key's bytes belong to the parsed certificate, so they are copied out before it is freed.
    return {reinterpret_cast<const char*>(ASN1_STRING_get0_data(key)), ASN1_STRING_length(key)};
}

QByteArray RandomBytes(int count) {
    QByteArray bytes(count, '\0');
    Check(RAND_bytes(Room(bytes), count) == 1, "The system has no source of randomness");
    return bytes;
}

QString NewGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace Platform::Crypto
