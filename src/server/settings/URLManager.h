#pragma once

#include "server/settings/URL.h"

namespace Managers::URLTools {

/// The endpoint roots of this run: the deployment's, until the configuration names another connection test.
class URLManager {
public:
    URLManager();

    static URLManager* Instance();

    void SetDomain(const QString& address) { url.SetTestConnectionAddress(address); }

    Tessaron::URLTools::URL url;
};

} // namespace Managers::URLTools
