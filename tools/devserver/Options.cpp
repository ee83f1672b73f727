/*
 * Derives the addresses that a client is given from the three configured origins.
 */
#include "devserver/Options.h"

namespace DevServer {

Roots Options::ClientRoots() const {
    // Cutting off only "http" keeps a following "s", so https turns into wss and http into ws.
    return {
        .connectionTest = apiOrigin + "/ping",
        .socketAddress = "ws" + apiOrigin.mid(QStringView(u"http").size()) + "/socket",
        .webview = siteOrigin + "/site/",
        .goftinoAddress = outsideOrigin + "/outside/support",
        .baseUrl = apiOrigin,
        .challenge = apiOrigin + "/challenge",
        .store = apiOrigin + "/store",
        .asset = apiOrigin + "/asset",
    };
}

} // namespace DevServer
