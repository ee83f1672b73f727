#include "accounts/profile/UserProfileClient.h"

#include "server/Redaction.h"
#include "server/auth/AuthManager.h"
#include "server/errors/RestClientException.h"
#include "server/rest/HttpStatus.h"
#include "server/rest/RestApi.h"
#include "server/settings/URLManager.h"

using Platform::HttpResponse;

namespace Tessaron::Server {

namespace {

Task<HttpResponse> Answer(ServiceApi::RestApi call) {
    const auto response = co_await call.Send();
    if (!response)
        throw Error("The avatar change could not be sent.");
    if (response->status == HttpStatus::Unauthorized)
        Log::Warning("Unauthorized access on CommandUpdateAvatar.");
    co_return *response;
}

} // namespace

UserProfileClient::UserProfileClient() : _baseUrl(Managers::URLTools::URLManager::Instance()->url.baseUrl) {}

Task<AvatarReply> UserProfileClient::UpdateAvatar(int userId, QString avatarName) const {
    ServiceApi::RestApi call(ServiceApi::HttpMethod::POST, _baseUrl + "/api/user/" + QString::number(userId),
                             /*isAuthRequired=*/true, /*useCertificate=*/true, /*timeoutSeconds=*/0);
    call.AddHeader("Content-Type", "application/json").AddBodyData(Json::Object({{"avatarName", avatarName}}));

    HttpResponse response = co_await Answer(call);
    if (response.status == HttpStatus::Unauthorized) {
        co_await AuthManager::Instance()->RefreshToken();
        response = co_await Answer(call);
    }

    switch (response.status) {
    case HttpStatus::Ok:
        co_return ParseJson<AvatarReply>(response.Text());
    case HttpStatus::Unauthorized:
        throw ServiceApi::Exceptions::UnauthorizedException(ServiceApi::ExtractProblem(response.Text()));
    case HttpStatus::InternalServerError:
        Log::Error("Internal Server Error in CommandUpdateAvatar: {Response}", Redact(response.Text()));
        throw Error("Server error occurred.");
    default:
        Log::Information("Unexpected response code in CommandUpdateAvatar: {StatusCode}", response.status);
        throw ServiceApi::UnexpectedResponse(response.status);
    }
}

} // namespace Tessaron::Server
