/*
 * Sends a call with retries and, after a 401, once more with a refreshed token. Exchange owns a
 * copy of the call, and the other coroutines borrow it until they finish. A reply goes from
 * AttemptUntilAnswered to TryRead, which hands the parsed JSON to the reader; failures reach the
 * caller as exceptions. LineNotice hears of a success only after its body has been read.
 */
#include "server/rest/RestTemplate.h"

#include "foundation/log/Log.h"
#include "server/Redaction.h"
#include "server/auth/AuthManager.h"
#include "server/errors/HttpRequestException.h"
#include "server/rest/HttpStatus.h"
#include "server/rest/LineNotice.h"

using Platform::Http;
using Platform::HttpRequest;
using Platform::HttpResponse;
using Tessaron::Server::AuthManager;
using Tessaron::Server::Redact;

namespace ServiceApi {

RestTemplate::RestTemplate(HttpMethod method, QString url, bool isAuthRequired, bool useCertificate,
                           double timeoutSeconds, int retryCount)
    : RequestBuilder(method, std::move(url), isAuthRequired, useCertificate, timeoutSeconds), _retryCount(retryCount) {}

Task<> RestTemplate::Send() const {
    // The reader ignores the value, but a body that is not empty must still parse as JSON for the
    // call to succeed.
    return Exchange(*this, [](const Json&) {});
}

Task<> RestTemplate::Exchange(RestTemplate call, Reader read) {
    Log::Information("Starting request to {Url} with method {Method}", call.LoggedUrl(), call._restApiMethod);
    const HttpResponse response = co_await call.AttemptUntilAnswered();
    if (!response.IsSuccess())
        Log::Warning(response.error);
    else if (call.TryRead(response, read)) {
        LineNotice::Answered();
        co_return;
    }

    // Reached by error statuses and by successes that could not be read. A 200 with broken JSON
    // skips this branch and ends in the exception below.
    if (response.status == HttpStatus::Unauthorized)
        co_return co_await call.RefreshAndResend(std::move(read));

    Log::Error("Request to {Url} failed with status code {StatusCode} and response: {Response}", call.LoggedUrl(),
               response.status, Redact(response.Text()));
    ThrowRestClientException(response.status, response.Text());
}

Task<HttpResponse> RestTemplate::AttemptUntilAnswered() const {
    // With a negative count the loop below might not run at all, so this throws before anything is
    // sent.
    if (_retryCount < 0) {
        Log::Error("Unhandled exception occurred in RestTemplate for request to {Url}", LoggedUrl());
        throw Error("unhandled exception in rest-template");
    }
    // Only an attempt that was cancelled or timed out is repeated; any reply, even a 500, ends the
    // loop. A count of 3 gives attempts 1 to 4. Cancel ends just the current attempt, after which
    // the next one starts.
    for (int number = 1; number <= _retryCount + 1; ++number) {
        if (const auto response = co_await Attempt(number))
            co_return *response;
        if (number <= _retryCount)
            Log::Warning("Request {Url} timed out. Retrying {Retry}/{Retries}...", LoggedUrl(), number, _retryCount);
    }
    Log::Error("Request to {Url} failed after {MaxAttempts} attempts due to timeout", LoggedUrl(), _retryCount);
    throw Exceptions::RequestTimeoutException();
}

Task<std::optional<HttpResponse>> RestTemplate::Attempt(int number) const {
    const Cancellation attempt = BeginAttempt();
    Log::Debug("Attempt {Attempt} to send request to {Url}", number, LoggedUrl());
    // This stands outside the try block, so a failure to get the token goes to the caller and is
    // not taken for a time-out.
    const HttpRequest request = co_await ToWebRequest();
    Log::Debug("Sending request to {Url} with body: {Body}", LoggedUrl(),
               Redact(QString::fromUtf8(request.body.value_or("No body"))));
    try {
        co_return co_await attempt.Observe(Http::Get().Send(request));
    } catch (const OperationCancelled&) {
        co_return std::nullopt;
    }
}

bool RestTemplate::TryRead(const HttpResponse& response, const Reader& read) const {
    Log::Information("Request to {Url} succeeded with status code {StatusCode}", LoggedUrl(), response.status);
    // The reader is not called for an empty body, so whatever it would have filled stays
    // untouched.
    if (response.body.isEmpty()) {
        Log::Debug("No content returned, returning status code instead");
        return true;
    }
    try {
        read(Json::Parse(response.Text()));
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

Task<> RestTemplate::RefreshAndResend(Reader read) const {
    Log::Warning("Request to {Url} returned unauthorized. Refreshing token and retrying...", LoggedUrl());
    // The refresh must finish before ToWebRequest below, which puts the token into the header.
    co_await AuthManager::Instance()->RefreshToken();

    const Cancellation attempt = BeginAttempt();
    const HttpRequest request = co_await ToWebRequest();
    Log::Debug("Retrying request to {Url} after refreshing token", LoggedUrl());
    // This resend has no second chance: a time-out, another 401 or an unreadable body leaves as an
    // exception.
    const HttpResponse response = co_await attempt.Observe(Http::Get().Send(request));
    if (!response.IsSuccess())
        throw Exceptions::HttpRequestException(response);

    Log::Information("Request to {Url} succeeded after token refresh with status code {StatusCode}", LoggedUrl(),
                     response.status);
    if (!response.body.isEmpty())
        read(Json::Parse(response.Text()));
    LineNotice::Answered();
}

// The query is not part of _url, so these log lines do not show it.
QString RestTemplate::LoggedUrl() const {
    return Redact(_url);
}

} // namespace ServiceApi
