#pragma once

#include "server/errors/RestClientException.h"
#include "server/rest/RestRequest.h"

namespace ServiceApi {

/// One typed call: it tries again after a time-out, refreshes the token once after a 401, and turns any other failure
/// into an error. Send works on a copy, so the builder may be a temporary.
class RestTemplate : public RequestBuilder<RestTemplate> {
public:
    RestTemplate(HttpMethod method, QString url, bool isAuthRequired, bool useCertificate, double timeoutSeconds,
                 int retryCount);

    /// The reply read as a T; none when it has no body.
    template <class T>
    Task<std::optional<T>> Send() const {
        std::optional<T> result;
        co_await Exchange(*this, [&result](const Json& reply) { result = FromJson<std::optional<T>>(reply); });
        co_return result;
    }

    /// For calls whose reply says nothing that is needed.
    Task<> Send() const;

private:
    /// Raises a JsonError when the reply has the wrong shape.
    using Reader = std::function<void(const Json& reply)>;

    static Task<> Exchange(RestTemplate call, Reader read);
    /// None when the attempt was cancelled.
    Task<std::optional<Platform::HttpResponse>> Attempt(int number) const;
    Task<Platform::HttpResponse> AttemptUntilAnswered() const;
    Task<> RefreshAndResend(Reader read) const;
    bool TryRead(const Platform::HttpResponse& response, const Reader& read) const;
    QString LoggedUrl() const;

    int _retryCount;
};

} // namespace ServiceApi
