#pragma once

#include "platform/Http.h"

#include <QNetworkReply>

namespace Platform {

/// One request and its reply, without redirects. Destroying it aborts the transfer.
class HttpTransfer {
public:
    HttpTransfer(QNetworkAccessManager& manager, const HttpRequest& request, const QSslConfiguration& tls);

    /// `deadline` is in the frame loop's real time.
    Task<HttpResponse> Finish(double deadline);

    /// Where the reply says to go instead; empty when it does not.
    QUrl RedirectTarget() const;
    /// The certificate that the validator accepted; empty when no new connection was needed.
    const QByteArray& AcceptedCertificate() const { return _acceptedCertificate; }

private:
    void Validate(const CertificateValidator& validator);
    /// Refuses the reply once it is past the limit, or says it will be.
    void TakeArrived();
    HttpResponse Response();

    double _lastHeard;
    QByteArray _acceptedCertificate;
    bool _wasRefused = false;
    bool _wasTooLong = false;
    QByteArray _received;
    std::unique_ptr<QIODevice> _body;
    std::unique_ptr<QNetworkReply> _reply;
};

} // namespace Platform
