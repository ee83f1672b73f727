#pragma once

#include "platform/core/Task.h"

#include <QSslConfiguration>

#include <future>
#include <memory>
#include <optional>

namespace Platform {

/// The certificate check that connections share. Copies share one state.
class TlsTrust {
public:
    /// The usual check, which also trusts the certificates of a PEM text if that is not empty.
    /// Raises an ArgumentError when the text holds none.
    explicit TlsTrust(const QByteArray& extraCertificates);

    /// Naming an extra authority means listing the system's too, and reading them takes a good share of a start. So
    /// they are read on a worker thread from construction, and this waits, frame by frame, until they are in.
    Task<QSslConfiguration> Configuration() const;

private:
    struct State {
        /// Taken at the first connection: making it starts the TLS library, which would hold up the first frame.
        std::optional<QSslConfiguration> tls;
        QList<QSslCertificate> extra;
        std::future<QList<QSslCertificate>> system;
    };

    std::shared_ptr<State> _state;
};

inline TlsTrust TlsTrusting(const QByteArray& extraCertificates) {
    return TlsTrust(extraCertificates);
}

} // namespace Platform
