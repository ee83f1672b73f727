/*
 * Runs one connection test at a time and hands each outcome to the match's controller.
 */
#include "server/socket/CheckInternetConnectionClass.h"

#include "platform/core/FrameLoop.h"
#include "server/ConnectionTest.h"
#include "server/socket/MatchHooks.h"

namespace Tessaron {

namespace {

constexpr double TimeoutSeconds = 20;

} // namespace

void CheckInternetConnectionClass::Update() {
    if (_gameManager && !_checking.IsRunning() && Time::Now() > mLastCheck + mCheckRate)
        _checking = _scope.Run(Check());
}

Task<> CheckInternetConnectionClass::Check() {
    const bool online = co_await Server::IsOnline(TimeoutSeconds);
    // Taken after the wait, so even a test that used its full 20 seconds is followed by a whole
    // pause.
    mLastCheck = Time::Now();
    _gameManager->PoorConnection(!online);
}

} // namespace Tessaron
