#pragma once

#include "platform/core/OrderedMap.h"

#include <optional>

namespace Tessaron::Server::Socket {

/// One STOMP text frame.
struct Frame {
    QString command;
    TextMap headers;
    QString body;

    /// The host is that of the socket's address; a strict broker refuses a CONNECT without it.
    static Frame Connect(const QString& host);
    static Frame Subscribe(int gameId);
    static Frame Send(const QString& destination, const QString& json);

    /// None for a heart-beat; an Error for a text that is no frame.
    static std::optional<Frame> Parse(const QString& text);
    QString ToText() const;
};

} // namespace Tessaron::Server::Socket
