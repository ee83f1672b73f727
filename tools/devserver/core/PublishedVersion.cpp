/*
 * Compares a hash of the content with the last one and counts up on a difference, so a return to
 * earlier content also gets a new number.
 */
#include "devserver/core/PublishedVersion.h"

#include <QCryptographicHash>

namespace DevServer {

int PublishedVersion::For(const Json& content) {
    const QString current = QCryptographicHash::hash(Dump(content), QCryptographicHash::Sha256).toHex();
    if (current != digest) {
        digest = current;
        ++number;
    }
    return number;
}

} // namespace DevServer
