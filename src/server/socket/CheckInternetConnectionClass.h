#pragma once

#include "platform/core/Scope.h"

namespace Tessaron {

namespace Server::Socket {
class MatchHooks;
}

/// Probes the line during a match and reports each outcome to the controller that owns it.
class CheckInternetConnectionClass {
public:
    void Init(Server::Socket::MatchHooks* controller) { _gameManager = controller; }
    /// Call it in every frame of a live match; it starts a test when one is due.
    void Update();

    /// Seconds from the end of one test to the start of the next.
    int mCheckRate = 1;

private:
    Task<> Check();

    double mLastCheck = 1;
    Server::Socket::MatchHooks* _gameManager = nullptr;
    Routine _checking;
    Scope _scope;
};

} // namespace Tessaron
