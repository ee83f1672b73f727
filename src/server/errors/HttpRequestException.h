#pragma once

#include "platform/Http.h"

namespace ServiceApi::Exceptions {

/// A failed transfer as the HTTP client saw it, without the status mapping.
class HttpRequestException : public Error {
public:
    explicit HttpRequestException(const Platform::HttpResponse& response)
        : Error(response.error), status(response.status), replyText(response.Text()) {}

    int status;
    QString replyText;
};

} // namespace ServiceApi::Exceptions
