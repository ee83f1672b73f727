#pragma once

#include <QByteArray>

namespace DevServer {

/// A self-signed certificate for the loopback address, and its key.
struct Certificate {
    QByteArray certificatePem;
    QByteArray privateKeyPem;
    /// The public key as the client pins it: PKCS #1, in Base64.
    QByteArray pinnedKey;

    static Certificate Generate();
};

} // namespace DevServer
