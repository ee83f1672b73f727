#pragma once

#include "platform/core/Service.h"

namespace Tessaron::Server::Socket {

/// How the socket and the connection check reach the controller of the running scene: the match's or the tutorial's.
class MatchHooks : public ::Service<MatchHooks> {
public:
    /// A connection has opened and joined the game. When the mode is Socket already, this is a reopening, and
    /// whatever was under way on the old connection is lost.
    virtual void OnSocketOpened() = 0;

    /// Whether a lost connection is worth reopening now.
    virtual bool CanRetrySocket() const = 0;
    /// Whether the server's closing the connection counts as a loss too, as an error always does.
    virtual bool RetriesAfterClose() const = 0;
    /// The socket is about to make its one attempt to reconnect.
    virtual void OnSocketRetrying() {}
    /// A frame came that could not be read: whatever it answered or told is lost.
    virtual void OnUnreadableFrame() {}

    /// The outcome of each connection test during a match.
    virtual void PoorConnection(bool /*poor*/) {}
};

} // namespace Tessaron::Server::Socket
