/*
 * Reduces an address to its origin by dropping a default port, the login, the path, the query and
 * the fragment.
 */
#include "platform/WebView.h"

#include <QUrl>

namespace Platform {

QString OriginOf(const QString& url) {
    constexpr int HttpPort = 80;
    constexpr int HttpsPort = 443;

    QUrl parsed(url);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return {};
    // Otherwise an https address with port 443 would differ from the same one without.
    if (parsed.port() == (parsed.scheme() == "https" ? HttpsPort : HttpPort))
        parsed.setPort(-1);
    return parsed.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString(QUrl::FullyEncoded);
}

} // namespace Platform
