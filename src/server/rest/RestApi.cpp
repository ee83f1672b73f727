/*
 * Sends one call a single time and turns exceptions into a result instead of passing them on. The
 * request is built first, with its token if it needs one, and a success status then wakes whatever
 * waits on LineNotice.
 */
#include "server/rest/RestApi.h"

#include "foundation/log/Log.h"
#include "server/Redaction.h"
#include "server/rest/LineNotice.h"

using Platform::HttpResponse;
using Tessaron::Server::Redact;

namespace ServiceApi {

Task<std::optional<HttpResponse>> RestApi::Exchange(RestApi call) {
    Log::Information("Sending Request To: {Url}", Redact(call._url));
    const Cancellation attempt = call.BeginAttempt();
    std::optional<HttpResponse> response;
    try {
        const Platform::HttpRequest request = co_await call.ToWebRequest();
        // What the caller gets if the wait is cancelled.
        response = HttpResponse::TimedOut();
        // The assignment happens only once the wait has ended, so an exception thrown by it leaves
        // the timed-out reply in place.
        response = co_await attempt.Observe(Platform::Http::Get().Send(request));
        if (response->IsSuccess()) {
            Log::Information("Request succeeded: {Response}", Redact(response->Text()));
            LineNotice::Answered();
        } else {
            Log::Error("Request failed: {Error}", response->error);
        }
    } catch (const std::exception& error) {
        Log::Error("Exception during request: {Error}", error);
    }
    co_return response;
}

} // namespace ServiceApi
