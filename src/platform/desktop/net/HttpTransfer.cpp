#include "platform/desktop/net/HttpTransfer.h"

#include "platform/core/FrameLoop.h"

namespace Platform {
namespace {

/// Qt silently sends a request again when its connection drops, which could pay for something twice. It cannot when
/// the body refuses to be rewound.
class SingleUseBody : public QIODevice {
public:
    explicit SingleUseBody(QByteArray bytes) : _unread(std::move(bytes)) { QIODevice::open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return _unread.size(); }

protected:
    qint64 readData(char* data, qint64 room) override {
        if (_unread.isEmpty())
            return -1;
        const qint64 count = std::min<qint64>(room, _unread.size());
        std::copy_n(_unread.constData(), count, data);
        _unread.remove(0, count);
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _unread;
};

QNetworkRequest ToQt(const HttpRequest& request, QSslConfiguration tls) {
    QNetworkRequest result{QUrl(request.url)};
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name.toUtf8(), value.toUtf8().replace('\r', ' ').replace('\n', ' '));
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Over HTTP/2 the headers are on their way before a validator can stop them.
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (request.validator)
        tls.setPeerVerifyMode(QSslSocket::QueryPeer);
    result.setSslConfiguration(tls);
    return result;
}

constexpr qint64 ReadBufferBytes = qint64{1} << 20;

double RealNow() {
    return Time::Now(TimeKind::Real);
}

} // namespace

HttpTransfer::HttpTransfer(QNetworkAccessManager& manager, const HttpRequest& request, const QSslConfiguration& tls)
    : _lastHeard(RealNow()) {
    QNetworkRequest wire = ToQt(request, tls);
    if (request.body || request.method != "GET") {
        _body = std::make_unique<SingleUseBody>(request.body.value_or(QByteArray()));
        wire.setHeader(QNetworkRequest::ContentLengthHeader, _body->size());
        wire.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    }
    _reply.reset(manager.sendCustomRequest(wire, request.method.toLatin1(), _body.get()));

    QNetworkReply* reply = _reply.get();
    // Qt stops reading while its buffer is full, so a reply past the limit has never much more than that in memory.
    reply->setReadBufferSize(ReadBufferBytes);
    const auto hear = [this] {
        _lastHeard = RealNow();
        TakeArrived();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, hear);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, hear);
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, hear);
    if (request.validator)
        QObject::connect(reply, &QNetworkReply::encrypted, reply,
                         [this, check = request.validator] { Validate(check); });
}

Task<HttpResponse> HttpTransfer::Finish(double deadline) {
    do {
        co_await NextFrame();
    } while (!_reply->isFinished() && RealNow() < std::min(deadline, _lastHeard + Http::SilenceLimit));
    co_return _reply->isFinished() ? Response() : HttpResponse::TimedOut();
}

QUrl HttpTransfer::RedirectTarget() const {
    const QUrl target = _reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    return target.isEmpty() ? target : _reply->url().resolved(target);
}

void HttpTransfer::Validate(const CertificateValidator& validator) {
    const QByteArray certificate = _reply->sslConfiguration().peerCertificate().toDer();
    _wasRefused = true;
    Unobserved::Catch([&] { _wasRefused = !validator(certificate); });
    if (_wasRefused)
        _reply->abort();
    else
        _acceptedCertificate = certificate;
}

void HttpTransfer::TakeArrived() {
    // An aborted reply is closed, and reading it would only warn.
    if (_wasTooLong || !_reply->isOpen())
        return;
    _received += _reply->readAll();
    const qint64 announced = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (std::max(announced, _received.size()) <= Http::ReplyLimit)
        return;
    _wasTooLong = true;
    _received = {};
    _reply->abort();
}

HttpResponse HttpTransfer::Response() {
    if (_wasRefused)
        return HttpResponse::NoReply("The server's certificate was refused");
    TakeArrived();
    if (_wasTooLong)
        return HttpResponse::NoReply(QString("The reply is longer than %1 bytes").arg(Http::ReplyLimit));
    const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The codes above the proxy's restate an error status, but under 400 they say that the body did not arrive whole:
    // a body that would not decompress, or that decompresses past Qt's own bound.
    // For a redirect that keeps the method Qt would send the body again itself, and cannot, since the body will not be
    // rewound: it is followed like any other, with the body that the request keeps.
    const bool bodyNotResent = _reply->error() == QNetworkReply::ContentReSendError && !RedirectTarget().isEmpty();
    const bool lineFailed =
        _reply->error() != QNetworkReply::NoError && !bodyNotResent &&
        (_reply->error() <= QNetworkReply::UnknownProxyError || status < HttpResponse::FirstErrorStatus);
    if (lineFailed || status == 0)
        return HttpResponse::NoReply(_reply->errorString().remove(_reply->url().toString()));
    return HttpResponse::Reply(status, std::exchange(_received, {}));
}

} // namespace Platform
