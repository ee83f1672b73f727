/*
 * Turns the description of a call into an HttpRequest: query, body and certificate check first,
 * then the headers with the access token. BeginAttempt has to come before ToWebRequest if the wait
 * for the token is to count towards the time-out.
 */
#include "server/rest/RestRequest.h"

#include "foundation/log/Log.h"
#include "server/Redaction.h"
#include "server/ServerUtilities.h"
#include "server/auth/AuthManager.h"

using Platform::HttpRequest;
using Tessaron::Server::AuthManager;
using Tessaron::Server::Redact;

namespace ServiceApi {

namespace {

bool CarriesBody(HttpMethod method) {
    // For GET and DELETE, body data that was added is logged but not sent.
    return method == HttpMethod::POST || method == HttpMethod::PUT || method == HttpMethod::PATCH;
}

} // namespace

RestRequest::RestRequest(HttpMethod method, QString url, bool isAuthRequired, bool useCertificate,
                         double timeoutSeconds)
    : _url(std::move(url)), _restApiMethod(method), _timeoutSec(timeoutSeconds), _isAuthRequired(isAuthRequired),
      _useCertificate(useCertificate) {}

QString RestRequest::QueryToString() const {
    // A single entry page = 2 gives "?page=2"; without entries there is no lone question mark
    // either.
    return _query.empty() ? QString() : '?' + ServerUtilities::UrlEncode(_query);
}

Task<HttpRequest> RestRequest::ToWebRequest() const {
    const QString body = _bodyData.Dump();
    const QString query = QueryToString();
    Log::Information("Sending request to server path: {Query}, body: {Body}", Redact(query), Redact(body));

    HttpRequest request{.method = NameOf(_restApiMethod), .url = _url + query};
    if (_useCertificate)
        request.validator = ServerUtilities::AcceptAllCertificatesSignedWithASpecificKeyPublicKey();
    if (CarriesBody(_restApiMethod))
        request.body = body.toUtf8();
    return SetupRequestHeaders(std::move(request));
}

Task<HttpRequest> RestRequest::SetupRequestHeaders(HttpRequest request) const {
    for (const auto& [key, value] : _headers)
        request.headers.Set(key, value);
    // The token is asked for each time a request is built, so one built after a refresh can carry
    // the new token.
    if (_isAuthRequired)
        request.headers.Set("Authorization", "Bearer " + co_await AuthManager::Instance()->GetAccessToken());
    co_return request;
}

Cancellation RestRequest::BeginAttempt() const {
    *_attempt = Cancellation();
    if (_timeoutSec > 0)
        _attempt->CancelAfter(_timeoutSec);
    return *_attempt;
}

} // namespace ServiceApi
