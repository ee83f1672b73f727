#pragma once

#include "devserver/core/Json.h"

namespace DevServer {

/// The lines of the splash page and the tips of the matchmaking page.
Json SplashHints();
Json WordRules();
QString WinMessage(bool isFriendly);
QString LoseMessage(bool isFriendly);

} // namespace DevServer
