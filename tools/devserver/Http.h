#pragma once

#include <QByteArray>
#include <QUrl>

#include <utility>
#include <vector>

namespace DevServer {

using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

struct Request {
    QByteArray method;
    QUrl url;
    Headers headers;
    QByteArray body;

    /// Ignores the letter case of the name; empty when there is no such header.
    QByteArray Header(const QByteArray& name) const;
};

/// What was wrong with a request that no correct client sends. A test should fail on anything but `None`.
enum class ClientFault { None, UnknownRoute, Malformed };

struct Response {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    ClientFault fault = ClientFault::None;
    /// Where a redirection leads.
    QString location;
};

} // namespace DevServer
