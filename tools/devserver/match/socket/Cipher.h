#pragma once

#include <QByteArray>

#include <optional>

namespace DevServer {

/// Triple DES in ECB mode with PKCS #7 padding under a key of 24 bytes; the cipher text is Base64.
QByteArray Encipher(const QByteArray& plain, const QByteArray& key);
std::optional<QByteArray> Decipher(const QByteArray& cipherText, const QByteArray& key);

} // namespace DevServer
