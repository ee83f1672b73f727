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

/// A request's hold on its line, which the line gets back once the transfer has ended, however it ended.
struct NetworkHttp::Use {
    Use(NetworkHttp& owner, Line taken) : http(owner), line(std::move(taken)) {}
    Use(const Use&) = delete;
    ~Use() { isWhole ? http.GiveBack(std::move(line)) : http.Retire(line); }

    NetworkHttp& http;
    Line line;
    bool isWhole = false;
};

Task<NetworkHttp::Hop> NetworkHttp::SendOnce(HttpRequest request, double deadline) {
    if (!IsAllowed(request)) {
        co_await NextFrame();
        co_return Hop{HttpResponse::NoReply("The address is not a secure web address")};
    }

    const QSslConfiguration tls = co_await _tls.Configuration();
    // Declared before the transfer, so that the reply is gone before its line is given back or retired.
    Use use{*this, TakeLine(request)};
    HttpTransfer transfer(*use.line.manager, request, tls);
    const HttpResponse response = co_await transfer.Finish(deadline);

    use.isWhole = response.result != HttpResult::ConnectionError;
    if (!transfer.AcceptedCertificate().isEmpty())
        use.line.certificate = transfer.AcceptedCertificate();
    co_return Hop{response, transfer.RedirectTarget()};
}

NetworkHttp::Line NetworkHttp::TakeLine(const HttpRequest& request) {
    const QString origin = OriginOf(request.url);
    const bool isPinned = bool(request.validator);
    const auto fits = std::find_if(_lines.begin(), _lines.end(), [&](const Line& line) {
        return line.origin == origin && line.isPinned == isPinned && (!isPinned || request.validator(line.certificate));
    });
    if (fits == _lines.end()) {
        Line line{origin, isPinned};
        if (!isPinned)
            _lines.push_front(line);
        return line;
    }
    if (!isPinned)
        return *fits;
    Line line = std::move(*fits);
    _lines.erase(fits);
    return line;
}

void NetworkHttp::GiveBack(Line line) {
    if (line.isPinned && !line.certificate.isEmpty())
        _lines.push_front(std::move(line));
}

void NetworkHttp::Retire(const Line& line) {
    // Requests still under way on it keep it until they end; only new ones go elsewhere.
    _lines.remove_if([&](const Line& kept) { return kept.manager == line.manager; });
}

} // namespace Platform
