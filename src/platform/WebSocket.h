#pragma once

#include "platform/core/Event.h"
#include "platform/core/Service.h"

namespace Platform {

/// One connection. Its events come from the frame loop, never from inside a call to it, and a handler may destroy it.
/// Destroying it closes the line without any further event.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    virtual bool IsOpen() const = 0;
    /// Does nothing unless the connection is open.
    virtual void Send(const QString& text) = 0;
    /// Starts closing; OnClose follows.
    virtual void Close() = 0;

    Event<> OnOpen;
    /// Binary frames arrive decoded as UTF-8.
    Event<const QString&> OnMessage;
    /// The attempt failed or the line was lost; OnClose follows.
    Event<const QString&> OnError;
    /// The last event of every connection, raised once.
    Event<> OnClose;
};

class WebSockets : public Service<WebSockets> {
public:
    /// A longer message is not kept: the line is given up with an error, as a lost one is. No frame of ours comes
    /// near it.
    static constexpr qint64 MessageLimit = qint64{8} << 20;

    /// Starts connecting, with the usual certificate check. The attempt ends in OnOpen or, in good time, in OnError.
    virtual std::unique_ptr<WebSocket> Connect(const QString& url) = 0;
};

} // namespace Platform
