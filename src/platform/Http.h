#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Service.h"
#include "platform/core/Task.h"

namespace Platform {

/// A host inside this machine, where a plain connection is safe.
bool IsLoopbackHost(const QString& host);

/// Accepts or refuses a server by the DER bytes of its certificate.
using CertificateValidator = std::function<bool(const QByteArray& certificate)>;

struct HttpRequest {
    QString method = "GET";
    /// Already percent-encoded.
    QString url;
    TextMap headers;
    std::optional<QByteArray> body;
    /// Seconds for the whole transfer. With 0 it only ends after a minute of silence.
    double timeout = 0;
    /// Takes the place of the usual certificate check. A server that it refuses receives nothing.
    CertificateValidator validator;

    /// The value of a header, whatever the letter case of its name; empty when there is none.
    QString Header(const QString& name) const;
};

enum class HttpResult {
    Success,
    /// No whole reply arrived: no network, a refused certificate, a dropped line, a time-out or a reply past the limit.
    ConnectionError,
    /// The status is 400 or more.
    ProtocolError,
};

QString NameOf(HttpResult result);

struct HttpResponse {
    static constexpr int FirstErrorStatus = 400;

    HttpResult result = HttpResult::ConnectionError;
    /// 0 when no reply arrived.
    int status = 0;
    QByteArray body;
    /// Empty on success. It never holds the request's address, whose query may be secret.
    QString error;
    bool timedOut = false;

    static HttpResponse Reply(int status, QByteArray body = {});
    static HttpResponse NoReply(QString error = "Cannot connect to destination host");
    static HttpResponse TimedOut();

    bool IsSuccess() const { return result == HttpResult::Success; }
    QString Text() const { return QString::fromUtf8(body); }
};

class Http : public Service<Http> {
public:
    /// How long a request may hear nothing from its server, in seconds.
    static constexpr double SilenceLimit = 60;
    /// A longer reply is a connection error, and is not kept: no reply of ours comes near it.
    static constexpr qint64 ReplyLimit = qint64{8} << 20;

    /// A failed transfer is a response, never an error thrown. Destroying the task cancels the transfer.
    /// The task always ends in a later frame.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

} // namespace Platform
