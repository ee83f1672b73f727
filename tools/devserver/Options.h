#pragma once

#include <QString>

#include <functional>

namespace DevServer {

/// The addresses that a client is configured with.
struct Roots {
    QString connectionTest;
    QString socketAddress;
    QString webview;
    QString goftinoAddress;
    QString baseUrl;
    QString challenge;
    QString store;
    QString asset;
};

struct Options {
    /// Serves the game, store, asset and challenge services, the pictures and the match socket.
    QString apiOrigin = "https://api.tessaron.test";
    /// Serves the game's own web pages, which may be given the player's token.
    QString siteOrigin = "https://site.tessaron.test";
    /// Serves the stand-ins for other people's pages, which may not: the payment gateway and the support chat.
    QString outsideOrigin = "https://outside.tessaron.test";

    QString clientId = "tessaron-dev-client";
    QString clientSecret = "tessaron-dev-secret";
    /// The global script function through which the pages hear from the app.
    QString pageReceiver = "receiveFromApp";

    /// Milliseconds since the epoch; the system's clock when empty.
    std::function<qint64()> clock;
    quint32 seed = 1;
    /// Receives what a person at the console wants to know, such as one-time codes.
    std::function<void(const QString&)> print;

    Roots ClientRoots() const;
};

} // namespace DevServer
