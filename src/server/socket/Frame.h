#pragma once

#include "platform/core/OrderedMap.h"

#include <optional>

namespace Tessaron::Server::Socket {

/// One STOMP text frame.
struct Frame {
    QString command;
    TextMap headers;
    QString body;

    static Frame Connect();
    static Frame Subscribe(int gameId);
    static Frame Send(const QString& destination, const QString& json);

    /// None for a heart-beat; an Error for a text that is no frame.
    static std::optional<Frame> Parse(const QString& text);
    QString ToText() const;
};

} // namespace Tessaron::Server::Socket
