/*
 * Finds a header by scanning the list in order, so of duplicates the first wins.
 */
#include "devserver/Http.h"

namespace DevServer {

QByteArray Request::Header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

} // namespace DevServer
