#pragma once

#include <QSslConfiguration>

namespace Platform {

/// The usual certificate check, which also trusts the certificates of a PEM text if that is not empty.
/// Raises an ArgumentError when the text holds none.
QSslConfiguration TlsTrusting(const QByteArray& extraCertificates);

} // namespace Platform
