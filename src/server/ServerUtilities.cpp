/*
 * Converts text to and from Base64, Triple DES cipher texts, JSON and percent-encoded forms, and
 * checks a certificate's public key against the pinned one. Keys and cipher texts are Base64
 * outside and bytes inside, so both are decoded before the cipher runs. The two checks turn a
 * CryptoError into false, while the other functions let it through.
 */
#include "server/ServerUtilities.h"

#include "platform/Crypto.h"
#include "server/settings/DeploymentSettings.h"

#include <QStringList>

namespace Crypto = Platform::Crypto;

namespace ServerUtilities {

AcceptAllCertificatesSignedWithASpecificKeyPublicKey::AcceptAllCertificatesSignedWithASpecificKeyPublicKey()
    : PUB_KEY(Tessaron::Server::DeploymentSettings::Get().pinnedKey) {}

bool AcceptAllCertificatesSignedWithASpecificKeyPublicKey::ValidateCertificate(const QByteArray& certificate) const {
    try {
        // Letter case matters: Base64 texts that differ only in case are different keys, some of them weak.
        return Crypto::ToBase64(Crypto::CertificatePublicKey(certificate)) == PUB_KEY;
    } catch (const Platform::CryptoError&) {
        // A certificate whose key cannot be read is refused like one with the wrong key.
        return false;
    }
}

// The receiver splits at the first colon, so the user name must not hold one.
QString ConvertToBase64(const QString& userName, const QString& password) {
    return "Basic " + Crypto::ToBase64((userName + ':' + password).toLatin1());
}

QString ConvertToBase64(const QString& text) {
    return Crypto::ToBase64(text.toUtf8());
}

QString GetDataFromBase64(const QString& base64) {
    return QString::fromUtf8(Crypto::FromBase64(base64));
}

QString GetShortRandomString() {
    constexpr int ByteCount = 16;
    // 16 bytes make 24 characters, two of them padding, which leaves 22 less each plus or slash
    // removed.
    return Crypto::ToBase64(Crypto::RandomBytes(ByteCount)).remove('+').remove('/').remove('=');
}

QString Encrypt(const QString& plainText, const QString& key) {
    return Crypto::ToBase64(Crypto::TripleDesEncrypt(plainText.toUtf8(), Crypto::FromBase64(key)));
}

QString Decrypt(const QString& cipherText, const QString& key) {
    return QString::fromUtf8(Crypto::TripleDesDecrypt(Crypto::FromBase64(cipherText), Crypto::FromBase64(key)));
}

bool IsUsableKey(const QString& key) {
    try {
        return Crypto::IsTripleDesKey(Crypto::FromBase64(key));
    } catch (const Platform::CryptoError&) {
        return false;
    }
}

QString HashtableToJson(const Json& table) {
    return table.Dump();
}

QString DictionaryToJson(const TextMap& map) {
    QStringList members;
    for (const auto& [key, value] : map)
        members << Json(key).Dump() + ": " + Json(value).Dump();
    return '{' + members.join(',') + '}';
}

QString UrlEncode(const TextMap& fields) {
    QByteArrayList pairs;
    // Encoded before joining, so a value of "a&b" becomes "a%26b" and cannot split the pair.
    for (const auto& [key, value] : fields)
        pairs << key.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
    return QString::fromLatin1(pairs.join('&'));
}

} // namespace ServerUtilities
