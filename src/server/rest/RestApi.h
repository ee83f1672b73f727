#pragma once

#include "server/rest/RestRequest.h"

namespace ServiceApi {

/// One call that is sent once: no retry, no token refresh and no errors. The caller looks at the status.
/// Send works on a copy, so the builder may be a temporary.
class RestApi : public RequestBuilder<RestApi> {
public:
    using RequestBuilder::RequestBuilder;

    /// The response, with status 0 when no reply came in time; none when the request could not be built.
    Task<std::optional<Platform::HttpResponse>> Send() const { return Exchange(*this); }

private:
    static Task<std::optional<Platform::HttpResponse>> Exchange(RestApi call);
};

} // namespace ServiceApi
