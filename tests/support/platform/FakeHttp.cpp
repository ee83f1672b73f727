/*
 * Records each request, lets a frame pass, shows the certificate to the request's validator and
 * then awaits the handler. The whole transfer runs under a time limit that turns into a timeout
 * answer. The answer is written to the record before the app receives it.
 */
#include "support/platform/FakeHttp.h"

#include "platform/core/Cancellation.h"

using Platform::HttpRequest;
using Platform::HttpResponse;

namespace {

Task<HttpResponse> Ready(HttpResponse response) {
    co_return response;
}

} // namespace

Task<HttpResponse> FakeHttp::Send(HttpRequest request) {
    // An index rather than a reference, since the record can be cleared during the wait.
    const std::size_t index = traffic.size();
    traffic.push_back({request});

    const Cancellation limit;
    // A request without a positive timeout gets the general limit, so even Silence ends.
    limit.CancelAfter(request.timeout > 0 ? request.timeout : SilenceLimit);
    HttpResponse response;
    try {
        response = co_await limit.Observe(Transfer(request));
    } catch (const OperationCancelled&) {
        response = HttpResponse::TimedOut();
    }

    // The test may have cleared the record meanwhile.
    if (index < traffic.size() && traffic[index].request.url == request.url)
        traffic[index].response = response;
    co_return response;
}

Task<HttpResponse> FakeHttp::Transfer(HttpRequest request) {
    co_await NextFrame();
    // The check takes place only when the test has set a certificate and the request brings a
    // validator.
    if (certificate && request.validator && !request.validator(*certificate))
        co_return HttpResponse::NoReply("The server's certificate was refused");
    // A copy, because the test may replace the handler while this one waits.
    const Handler current = handler;
    if (!current)
        co_return HttpResponse::NoReply();
    co_return co_await current(request);
}

void FakeHttp::Answer(std::function<HttpResponse(const HttpRequest&)> answer) {
    // The plain function runs at once when the handler is called; only its result is wrapped in a
    // task.
    handler = [answer = std::move(answer)](const HttpRequest& request) { return Ready(answer(request)); };
}

Task<HttpResponse> FakeHttp::Silence() {
    return Completion<HttpResponse>().Wait();
}

std::vector<HttpRequest> FakeHttp::RequestsTo(const QString& text) const {
    std::vector<HttpRequest> requests;
    for (const Exchange& exchange : traffic) {
        if (exchange.request.url.contains(text))
            requests.push_back(exchange.request);
    }
    return requests;
}
