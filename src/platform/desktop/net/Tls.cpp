#include "platform/desktop/net/Tls.h"

#include "platform/core/Error.h"

namespace Platform {

QSslConfiguration TlsTrusting(const QByteArray& extraCertificates) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (extraCertificates.isEmpty())
        return tls;
    const QList<QSslCertificate> extra = QSslCertificate::fromData(extraCertificates);
    if (extra.isEmpty())
        throw ArgumentError("The extra trusted certificate is not in PEM form");
    // Naming any authority switches off the loading of the system's on demand.
    tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    return tls;
}

} // namespace Platform
