/*
 * Lets a controller ask in every frame, yet answers yes at most once per `rate` seconds.
 */
#include "server/socket/ReconnectCheck.h"

#include "platform/core/FrameLoop.h"
#include "server/socket/ServerComunnicator.h"

namespace Tessaron::Server::Socket {

bool ReconnectCheck::IsDue(double rate, bool wanted) {
    if (Time::Now() <= _lastCheck + rate)
        return false;
    // The interval starts anew even when the answer turns out to be no.
    _lastCheck = Time::Now();
    const auto* socket = ServerComunnicator::Instance();
    return wanted && !socket->IsOpen() && !socket->IsConnecting();
}

} // namespace Tessaron::Server::Socket
