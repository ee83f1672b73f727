#pragma once

#include "platform/core/Json.h"

namespace Tessaron::Server {

/// One legacy request, as a command describes it.
struct RequestStruct {
    /// Its name in the log and in analytics.
    QString apiName;
    /// The path below "/api".
    QString url;
    QString method;
    bool isAuthRequired = true;
    /// Sent even with a GET, and as "null" when there is none.
    Json reqBody;
    /// Sent in place of reqBody unless it is empty.
    QString reqBodyString;
    /// When the queue gives it up, the flow that sent it tells the player, and no connection dialog opens. A line
    /// that is down is told all the same.
    bool quietWhenGivenUp = false;
};

} // namespace Tessaron::Server
