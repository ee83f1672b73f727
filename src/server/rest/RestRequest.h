#pragma once

#include "platform/Http.h"
#include "platform/core/Cancellation.h"
#include "platform/core/JsonRecord.h"

namespace ServiceApi {

enum class HttpMethod { GET, POST, PUT, PATCH, DELETE };
JSON_ENUM(HttpMethod, GET, POST, PUT, PATCH, DELETE)

/// What RestTemplate and RestApi have in common: the description of one call, and how it becomes a request.
class RestRequest {
public:
    /// With `useCertificate` the server must show the pinned key. A time-out of 0 or less means none.
    RestRequest(HttpMethod method, QString url, bool isAuthRequired, bool useCertificate, double timeoutSeconds);

    /// Ends the attempt that is running, as its time-out would.
    void Cancel() const { _attempt->Cancel(); }

    QString QueryToString() const;
    Task<Platform::HttpRequest> ToWebRequest() const;
    Task<Platform::HttpRequest> SetupRequestHeaders(Platform::HttpRequest request) const;

protected:
    /// Starts the clock of an attempt, which runs while its request is still waiting for a token.
    Cancellation BeginAttempt() const;

    QString _url;
    HttpMethod _restApiMethod;
    TextMap _headers;
    TextMap _query;
    Json _bodyData;

private:
    double _timeoutSec;
    bool _isAuthRequired;
    bool _useCertificate;
    /// Shared with the copy that a running call works on.
    std::shared_ptr<Cancellation> _attempt = std::make_shared<Cancellation>();
};

/// The chaining setters, which hand back the derived builder.
template <class Self>
class RequestBuilder : public RestRequest {
public:
    using RestRequest::RestRequest;

    Self& AddHeader(const QString& key, const QString& value) {
        _headers.Set(key, value);
        return static_cast<Self&>(*this);
    }

    Self& AddQuery(const QString& key, const QString& value) {
        _query.Set(key, value);
        return static_cast<Self&>(*this);
    }

    /// Takes a Json value or a record.
    Self& AddBodyData(const auto& body) {
        _bodyData = ToJson(body);
        return static_cast<Self&>(*this);
    }
};

} // namespace ServiceApi
