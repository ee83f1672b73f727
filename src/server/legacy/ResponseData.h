#pragma once

#include "platform/Http.h"

namespace Tessaron::Server {

/// The outcome of one exchange of the legacy queue.
struct ResponseData {
    Platform::HttpResult responseType{};
    /// Milliseconds.
    qint64 time = 0;
    QString name;
    QString errorMsg;
    /// 0 when no reply came.
    int responseCode = 0;
    QString text;

    /// Sends the request to the game server, with its key pinned, and times it.
    static Task<ResponseData> Exchange(QString name, Platform::HttpRequest request);

    void SendAnalytics() const;
};

} // namespace Tessaron::Server
