/*
 * Performs one timed HTTP exchange for the legacy queue and reports its outcome to analytics. A
 * failed transfer comes back as data in the same struct, so the caller judges result and status
 * itself.
 */
#include "server/legacy/ResponseData.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "platform/Clock.h"
#include "server/ServerUtilities.h"

namespace Tessaron::Server {

namespace {

constexpr double TimeoutSeconds = 20;

} // namespace

Task<ResponseData> ResponseData::Exchange(QString name, Platform::HttpRequest request) {
    // Replaces any timeout that the caller had set on the request.
    request.timeout = TimeoutSeconds;
    request.validator = ServerUtilities::AcceptAllCertificatesSignedWithASpecificKeyPublicKey();
    // Taken just before sending, so `time` covers the whole wait for the reply but not the time
    // spent in the queue.
    const QDateTime start = Platform::Clock::Get().Now();
    const auto response = co_await Platform::Http::Get().Send(std::move(request));
    co_return ResponseData{.responseType = response.result,
                           .time = start.msecsTo(Platform::Clock::Get().Now()),
                           .name = name,
                           .errorMsg = response.error,
                           .responseCode = response.status,
                           .text = response.Text()};
}

// Sends the fields as they are now, so a caller that corrects `responseType` must do it first.
void ResponseData::SendAnalytics() const {
    AnalyticsManager::Instance()->SendEvent(Analytics::NetworkResponse,
                                            {{Analytics::APIName, name},
                                             {Analytics::ResponseCode, TextOf(responseCode)},
                                             {Analytics::ResponseTime, TextOf(time)},
                                             {Analytics::ResponseType, NameOf(responseType)},
                                             {Analytics::ErrorMsg, errorMsg}});
}

} // namespace Tessaron::Server
