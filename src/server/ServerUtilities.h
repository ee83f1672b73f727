#pragma once

#include "platform/core/Json.h"

/// Small routines that the REST clients, the legacy queue and the match socket share.
/// Those that decode raise a Platform::CryptoError on a bad key or text.
namespace ServerUtilities {

/// The certificate validator for the game server. Only the key counts, so the certificate may be renewed freely.
class AcceptAllCertificatesSignedWithASpecificKeyPublicKey {
public:
    /// Pins the deployment's key.
    AcceptAllCertificatesSignedWithASpecificKeyPublicKey();

    bool ValidateCertificate(const QByteArray& certificate) const;
    bool operator()(const QByteArray& certificate) const { return ValidateCertificate(certificate); }

private:
    QString PUB_KEY;
};

/// The whole value of an HTTP Basic "Authorization" header.
QString ConvertToBase64(const QString& userName, const QString& password);
QString ConvertToBase64(const QString& text);
QString GetDataFromBase64(const QString& base64);

/// At most 22 letters and digits.
QString GetShortRandomString();

/// The cipher of the match socket. Keys and cipher texts are Base64.
QString Encrypt(const QString& plainText, const QString& key);
QString Decrypt(const QString& cipherText, const QString& key);
/// False for a key that the two above would refuse.
bool IsUsableKey(const QString& key);

QString HashtableToJson(const Json& table);
/// A flat object with a space after each colon.
QString DictionaryToJson(const TextMap& map);

/// "key=value" pairs joined by "&" and percent-encoded, for a query or a form.
QString UrlEncode(const TextMap& fields);

} // namespace ServerUtilities
