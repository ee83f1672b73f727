/*
 * Sorts the outcomes of a request into responses and answers small questions about hosts and
 * headers.
 */
#include "platform/Http.h"

#include <QHostAddress>

namespace Platform {

bool IsLoopbackHost(const QString& host) {
    // Names are not looked up: a host other than localhost must be a literal address, as
    // QHostAddress is null for anything else.
    return host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

QString HttpRequest::Header(const QString& name) const {
    QString found;
    // The search runs to the end, so of several matching names the last wins.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            found = value;
    }
    return found;
}

QString NameOf(HttpResult result) {
    switch (result) {
    case HttpResult::Success:
        return "Success";
    case HttpResult::ConnectionError:
        return "ConnectionError";
    case HttpResult::ProtocolError:
        return "ProtocolError";
    }
    return {};
}

HttpResponse HttpResponse::Reply(int status, QByteArray body) {
    // A 302 counts as success; a 404 keeps its body but becomes a ProtocolError.
    if (status < FirstErrorStatus)
        return {.result = HttpResult::Success, .status = status, .body = std::move(body)};
    return {.result = HttpResult::ProtocolError,
            .status = status,
            .body = std::move(body),
            .error = QString("HTTP status %1").arg(status)};
}

HttpResponse HttpResponse::NoReply(QString error) {
    return {.error = std::move(error)};
}

HttpResponse HttpResponse::TimedOut() {
    return {.error = "Request timeout", .timedOut = true};
}

} // namespace Platform
