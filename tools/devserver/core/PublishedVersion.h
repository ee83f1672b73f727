#pragma once

#include "devserver/core/Json.h"

namespace DevServer {

/// The version number of something that clients cache. It rises whenever the content has changed since it was last
/// asked for, be it by a test, a new build or a new port, so no client is ever left with a stale copy.
struct PublishedVersion {
    int number = 0;
    QString digest;

    int For(const Json& content);
};

DEVSERVER_JSON(PublishedVersion, number, digest)

} // namespace DevServer
