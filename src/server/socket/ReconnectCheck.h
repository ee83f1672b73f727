#pragma once

namespace Tessaron::Server::Socket {

/// A controller's watch over a lost line: every few seconds of game time it may start an attempt, never while one is
/// under way, since a new attempt ends the one in flight and a slow line would then never open.
class ReconnectCheck {
public:
    /// Whether to start an attempt now. `wanted` tells whether the line should be up.
    bool IsDue(double rate, bool wanted);

private:
    double _lastCheck = 0;
};

} // namespace Tessaron::Server::Socket
