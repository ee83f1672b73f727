/*
 * Both directions run through one OpenSSL routine, told apart by a flag. Encipher wraps the result
 * in Base64, and Decipher unwraps Base64 before it calls the routine.
 */
#include "devserver/match/socket/Cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace DevServer {
namespace {

// The values go to EVP_CipherInit_ex as integers, where 0 decrypts and 1 encrypts, so their order
// must stay.
enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

std::optional<QByteArray> Transform(const QByteArray& input, const QByteArray& key, Direction direction) {
    const EVP_CIPHER* cipher = EVP_des_ede3_ecb();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int length = 0;
    int tail = 0;
    // The key length is tested first because OpenSSL reads 24 bytes from the pointer whatever the
    // array holds. When decrypting, the last call fails on wrong padding or a partial block.
    if (key.size() != EVP_CIPHER_key_length(cipher) ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), nullptr, static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), out, &length, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + length, &tail))
        return std::nullopt;
    return output.first(length + tail);
}

} // namespace

QByteArray Encipher(const QByteArray& plain, const QByteArray& key) {
    // With a key of the wrong length value() throws std::bad_optional_access, where Decipher
    // returns nothing.
    return Transform(plain, key, Direction::Encrypt).value().toBase64();
}

std::optional<QByteArray> Decipher(const QByteArray& cipherText, const QByteArray& key) {
    const auto bytes = QByteArray::fromBase64Encoding(cipherText, QByteArray::AbortOnBase64DecodingErrors);
    return bytes ? Transform(*bytes, key, Direction::Decrypt) : std::nullopt;
}

} // namespace DevServer
