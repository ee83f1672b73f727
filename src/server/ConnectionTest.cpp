/*
 * Sends one request to the configured connection-test address, with the caller's timeout in
 * seconds, and reports whether the response counts as a success.
 */
#include "server/ConnectionTest.h"

#include "platform/Http.h"
#include "server/settings/URLManager.h"

namespace Tessaron::Server {

Task<bool> IsOnline(double timeoutSeconds) {
    const QString address = Managers::URLTools::URLManager::Instance()->url.connectionTest;
    const auto response = co_await Platform::Http::Get().Send({.url = address, .timeout = timeoutSeconds});
    co_return response.IsSuccess();
}

} // namespace Tessaron::Server
