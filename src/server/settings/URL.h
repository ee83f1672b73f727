#pragma once

#include <QString>

namespace Tessaron::URLTools {

/// The endpoint roots. Paths are appended as plain text and begin with "/", except after `webview`, which ends in one.
struct URL {
    /// Fetched to tell a dead line from a dead server.
    QString connectionTest;
    QString socketAddress;
    QString webview;
    /// The support chat.
    QString goftinoAddress;
    /// The game server.
    QString baseUrl;
    QString challenge;
    QString store;
    QString asset;

    void SetTestConnectionAddress(const QString& address) { connectionTest = address; }
};

} // namespace Tessaron::URLTools
