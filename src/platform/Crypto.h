#pragma once

#include "platform/core/Error.h"

#include <QByteArray>

namespace Platform {

/// A key, cipher text, certificate or Base64 text that is not valid.
class CryptoError : public Error {
public:
    using Error::Error;
};

namespace Crypto {

QString ToBase64(const QByteArray& bytes);
/// Takes the standard alphabet with its padding, and ignores white space.
QByteArray FromBase64(const QString& text);

/// ECB mode with PKCS #7 padding. The key has 16 or 24 bytes and must not collapse into single DES.
QByteArray TripleDesEncrypt(const QByteArray& plain, const QByteArray& key);
QByteArray TripleDesDecrypt(const QByteArray& cipher, const QByteArray& key);
/// False for a key that the two above would refuse.
bool IsTripleDesKey(const QByteArray& key);

constexpr int SealKeySize = 32;
/// Authenticated encryption (AES-256-GCM) for what the app stores; Unseal fails if a single bit was changed.
QByteArray Seal(const QByteArray& plain, const QByteArray& key);
QByteArray Unseal(const QByteArray& sealed, const QByteArray& key);

/// The public key of a DER certificate; for RSA, the DER of its PKCS #1 RSAPublicKey.
QByteArray CertificatePublicKey(const QByteArray& certificate);

QByteArray RandomBytes(int count);
/// 36 characters: lower-case hexadecimal digits with hyphens.
QString NewGuid();

} // namespace Crypto
} // namespace Platform
