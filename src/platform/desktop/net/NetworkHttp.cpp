#include "platform/desktop/net/NetworkHttp.h"

#include "platform/WebView.h"
#include "platform/core/FrameLoop.h"
#include "platform/desktop/net/HttpTransfer.h"

namespace Platform {
namespace {

constexpr int MaxRedirects = 10;
constexpr int FirstRedirectThatKeepsTheMethod = 307;

/// Addresses come from servers too, and Qt would as gladly read a local file.
bool IsAllowed(const HttpRequest& request) {
    const QUrl url(request.url);
    if (url.scheme() != "http")
        return url.scheme() == "https";
    // Without TLS there is no certificate to validate and the token goes in clear: safe only inside this machine.
    const bool isConfidential = request.validator || !request.Header("Authorization").isEmpty();
    return !isConfidential || IsLoopbackHost(url.host());
}

bool MayFollow(const HttpRequest& request, const QUrl& target) {
    if (OriginOf(request.url) == OriginOf(target.toString()))
        return true;
    const bool isConfidential = request.validator || request.body || !request.Header("Authorization").isEmpty();
    return !isConfidential && (target.scheme() == "https" || QUrl(request.url).scheme() == "http");
}

void Redirect(HttpRequest& request, int status, const QUrl& target) {
    request.url = target.toString(QUrl::FullyEncoded);
    if (status < FirstRedirectThatKeepsTheMethod) {
        request.method = "GET";
        request.body.reset();
    }
}

} // namespace

Task<HttpResponse> NetworkHttp::Send(HttpRequest request) {
    const double deadline = request.timeout > 0 ? Time::Now(TimeKind::Real) + request.timeout : qInf();
    for (int redirects = 0; redirects <= MaxRedirects; ++redirects) {
        const Hop hop = co_await SendOnce(request, deadline);
        if (!hop.response.IsSuccess() || hop.redirectTarget.isEmpty())
            co_return hop.response;
        if (!MayFollow(request, hop.redirectTarget))
            co_return HttpResponse::NoReply("The server redirected to another origin");
        Redirect(request, hop.response.status, hop.redirectTarget);
    }
    co_return HttpResponse::NoReply("Too many redirects");
}

Task<NetworkHttp::Hop> NetworkHttp::SendOnce(HttpRequest request, double deadline) {
    if (!IsAllowed(request)) {
        co_await NextFrame();
        co_return Hop{HttpResponse::NoReply("The address is not a secure web address")};
    }

    const QSslConfiguration tls = co_await _tls.Configuration();
    std::optional<PinnedLine> line;
    if (request.validator)
        line = TakeLine(request);
    HttpTransfer transfer(line ? *line->manager : _sharedManager, request, tls);
    const HttpResponse response = co_await transfer.Finish(deadline);

    if (line && response.result != HttpResult::ConnectionError) {
        if (!transfer.AcceptedCertificate().isEmpty())
            line->certificate = transfer.AcceptedCertificate();
        if (!line->certificate.isEmpty())
            _idleLines.push_front(std::move(*line));
    }
    co_return Hop{response, transfer.RedirectTarget()};
}

NetworkHttp::PinnedLine NetworkHttp::TakeLine(const HttpRequest& request) {
    const QString origin = OriginOf(request.url);
    const auto idle = std::find_if(_idleLines.begin(), _idleLines.end(), [&](const PinnedLine& line) {
        return line.origin == origin && request.validator(line.certificate);
    });
    if (idle == _idleLines.end())
        return {origin};
    PinnedLine line = std::move(*idle);
    _idleLines.erase(idle);
    return line;
}

} // namespace Platform
