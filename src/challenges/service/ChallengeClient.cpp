/*
 * Turns calls to the challenge service into coroutines that return records or raise errors. Each
 * public call builds its URL and request and passes it to Exchange, which sends it and repeats it
 * once after a 401. The call then tests the statuses that have a meaning of their own, leaves the
 * rest to Expect, and parses the body last. All of this runs in a try block whose handler logs the
 * failure and raises an error of one of a few types, so callers need not know the transport. The
 * object itself holds nothing but the base address.
 */
#include "challenges/service/ChallengeClient.h"

#include "challenges/service/ChallengeErrors.h"
#include "foundation/log/Log.h"
#include "server/Redaction.h"
#include "server/auth/AuthManager.h"
#include "server/errors/RestClientException.h"
#include "server/rest/ApiRoot.h"
#include "server/rest/HttpStatus.h"
#include "server/rest/RestApi.h"
#include "server/settings/URLManager.h"

namespace Tessaron::Server {

namespace {

using Platform::HttpResponse;
using ServiceApi::HttpMethod;
using ServiceApi::RestApi;
using ServiceApi::Exceptions::NoAnswerException;

// Only Subscribe gives this status a meaning, where it becomes DuplicateRequestException. For the
// other calls a 422 is an unexpected response like any other.
constexpr int AlreadySubscribed = 422;

// Sent once, with the time limit of every other call: a line that dies without a word would otherwise hold the player.
RestApi Call(HttpMethod method, const QString& url) {
    return {method, url, true, false, ServiceApi::ApiRoot::TimeoutSeconds};
}

RestApi JsonCall(HttpMethod method, const QString& url) {
    return Call(method, url).AddHeader("Content-Type", "application/json");
}

/// Sends the call, and once more with a new token after a 401.
Task<HttpResponse> Exchange(RestApi call, Log::Level level, QString unauthorizedLine) {
    auto response = co_await call.Send();
    // The pointer test comes first, because a call that could not be made has no status to read.
    if (response && response->status == HttpStatus::Unauthorized) {
        Log::Write(level, unauthorizedLine);
        co_await AuthManager::Instance()->RefreshToken();
        // A second 401 is not repeated again. It goes back to the caller, where Expect raises it
        // as an unexpected response, so a bad token cannot cause a loop.
        response = co_await call.Send();
    }
    // Unlike a call that got no answer, this one never left.
    if (!response)
        throw Error("The request could not be made");
    co_return *response;
}

/// Raises the error for any status but the expected one. The two labels begin the log lines that some calls have.
void Expect(int status, const HttpResponse& response, const QString& serverErrorLabel = {},
            const QString& statusLabel = {}) {
    // The expected status is tested before the rest, so a caller may name any status as its
    // success, as Subscribe does with 201.
    if (response.status == status)
        return;
    if (response.status == HttpStatus::InternalServerError) {
        // The body goes only to the log, and redacted; the error that is raised has a fixed text.
        Log::Error(serverErrorLabel + Redact(response.Text()));
        throw Error("Server error occurred.");
    }
    if (response.status == HttpStatus::ServiceUnavailable) {
        Log::Error("Service is unavailable.");
        throw Exceptions::ServiceUnavailableException();
    }
    // A 500 or 503 has left by now, so this line appears for the remaining statuses and only for
    // callers that gave a label.
    if (!statusLabel.isEmpty())
        Log::Information(statusLabel + TextOf(response.status));
    // Status 0 stands for a call without an answer. It needs its own type here, because RethrowAs
    // tests for that type to keep it apart from a refusal.
    if (response.status == 0)
        throw NoAnswerException(ServiceApi::UnexpectedResponse(0).Message());
    throw ServiceApi::UnexpectedResponse(response.status);
}

SubscriptionData SubscriptionIn(const HttpResponse& response) {
    const Json body = Json::Parse(response.Text());
    // A null body stops here instead of passing for a subscription.
    if (body.IsNull())
        throw JsonError("The reply holds no subscription");
    return FromJson<SubscriptionData>(body);
}

SubscriptionData ResumedSubscriptionIn(const HttpResponse& response) {
    // Tested before Expect, which would turn a 409 into a plain unexpected response and lose the
    // service's reason. When no problem can be read from the body, the detail is empty.
    if (response.status == HttpStatus::Conflict) {
        const auto problem = ServiceApi::ExtractProblem(response.Text());
        throw Exceptions::ChallengeConflictException(problem ? problem->detail : QString());
    }
    Expect(HttpStatus::Ok, response);
    return SubscriptionIn(response);
}

/// For a catch block: turns an error into a plain one with this text. A call without an answer keeps its type, since
/// the service may have acted on it.
[[noreturn]] void RethrowAs(const Error& error, const QString& text) {
    if (dynamic_cast<const NoAnswerException*>(&error))
        throw NoAnswerException(text);
    throw Error(text);
}

/// The same, but a business error goes on as it is.
[[noreturn]] void RethrowBusinessErrorOr(const Error& error, const QString& text) {
    // The bare throw passes on the exception being handled with its full type, where "throw error"
    // would cut it down to Error. It works only while a handler is running, so this must be called
    // from a catch block.
    if (dynamic_cast<const Exceptions::BusinessException*>(&error))
        throw;
    RethrowAs(error, text);
}

} // namespace

// The address is copied once. A client that already exists does not notice a later change in
// URLManager.
ChallengeClient::ChallengeClient() : _baseUrl(Managers::URLTools::URLManager::Instance()->url.challenge) {}

QString ChallengeClient::Subscriptions(int challengeId) const {
    return _baseUrl + QString("/api/challenges/%1/subscriptions").arg(challengeId);
}

// The action brings its own slash: challenge 7, user 42 and "/retry" give
// /api/challenges/7/subscriptions/42/retry after the base address. Without an action the path
// names the subscription itself.
QString ChallengeClient::Subscription(int challengeId, int userId, const QString& action) const {
    return Subscriptions(challengeId) + '/' + TextOf(userId) + action;
}

Task<std::vector<ChallengeData>> ChallengeClient::GetActiveChallenges() const {
    try {
        const auto response = co_await Exchange(Call(HttpMethod::GET, _baseUrl + "/api/challenges"),
                                                Log::Level::Warning, "Unauthorized access on GetActiveChallenges.");
        Expect(HttpStatus::Ok, response, {}, "GetActiveChallenges : ");
        std::vector<ChallengeData> challenges;
        // An empty body counts as no challenges and never reaches the parser.
        if (!response.Text().isEmpty())
            challenges = ParseJson<std::vector<ChallengeData>>(response.Text());
        if (challenges.empty())
            Log::Information("No challenges available from server.");
        co_return challenges;
    } catch (const Error& error) {
        Log::Error("Get active challenges failed , message : " + error.Message());
        // The message is kept but the type is not, even for a call without an answer; the other
        // calls keep that one through RethrowAs.
        throw Error(error.Message());
    }
}

Task<SubscriptionData> ChallengeClient::Subscribe(int challengeId, int userId) const {
    try {
        RestApi call = JsonCall(HttpMethod::POST, Subscriptions(challengeId));
        call.AddBodyData(SubscriptionCreationData{userId});
        const auto response = co_await Exchange(call, Log::Level::Warning, "Unauthorized access.");
        // This status and the next must be tested before Expect, which would raise them as
        // unexpected responses.
        if (response.status == HttpStatus::Conflict)
            throw Exceptions::ChallengeSubscriptionException();
        if (response.status == AlreadySubscribed)
            throw Exceptions::DuplicateRequestException();
        Expect(HttpStatus::Created, response, "Subscribe failed:");
        co_return SubscriptionIn(response);
    } catch (const Error& error) {
        Log::Error("Failed to Subscribe, challengeId: {0}, userId: {1} ,message : {2}", challengeId, userId,
                   error.Message());
        RethrowBusinessErrorOr(error, "Failed to Subscribe.");
    }
}

Task<std::optional<SubscriptionData>> ChallengeClient::GetSubscriptionData(int challengeId, int userId) const {
    try {
        const auto response = co_await Exchange(Call(HttpMethod::GET, Subscription(challengeId, userId)),
                                                Log::Level::Error, "Unauthorized access on GetSubscriptionData.");
        // A 404 means that the player has no subscription, which is an ordinary result and not a
        // failure, so nothing is logged.
        if (response.status == HttpStatus::NotFound)
            co_return std::nullopt;
        Expect(HttpStatus::Ok, response);
        co_return SubscriptionIn(response);
    } catch (const Error& error) {
        Log::Error("Failed to get subscription data, challengeId: {0}, userId: {1} message : {2}", challengeId, userId,
                   error.Message());
        RethrowAs(error, "Failed to get subscription data.");
    }
}

Task<SubscriptionData> ChallengeClient::Retry(int challengeId, int userId) const {
    try {
        const RestApi call = Call(HttpMethod::PATCH, Subscription(challengeId, userId, "/retry"));
        // The await stays inside the try block, so that errors from sending and from reading the
        // reply both reach the handler below.
        co_return ResumedSubscriptionIn(co_await Exchange(call, Log::Level::Error, "Unauthorized access on retry."));
    } catch (const Error& error) {
        Log::Error("Failed to retry, challengeId: {0}, userId: {1} , message : {2} ", challengeId, userId,
                   error.Message());
        RethrowBusinessErrorOr(error, "Failed to retry challenge.");
    }
}

Task<SubscriptionData> ChallengeClient::Revive(int challengeId, int userId) const {
    try {
        const RestApi call = Call(HttpMethod::POST, Subscription(challengeId, userId, "/revive"));
        co_return ResumedSubscriptionIn(co_await Exchange(call, Log::Level::Error, "Unauthorized access on revive."));
    } catch (const Error& error) {
        Log::Error("Failed to revive, challengeId: {0}, userId: {1} ", challengeId, userId);
        RethrowBusinessErrorOr(error, "Failed to revive challenge.");
    }
}

Task<SubscriptionData> ChallengeClient::Claim(int challengeId, int userId) const {
    try {
        const RestApi call = JsonCall(HttpMethod::PATCH, Subscription(challengeId, userId, "/claim"));
        const auto response = co_await Exchange(call, Log::Level::Error, "Unauthorized access on claim.");
        Expect(HttpStatus::Ok, response, {}, "Claim: ");
        co_return SubscriptionIn(response);
    } catch (const Error& error) {
        Log::Error("Failed to claim, challengeId: {0}, userId: {1} ,message : {2}", challengeId, userId,
                   error.Message());
        // Business errors become plain here too, unlike in Retry and Revive; only a call without
        // an answer keeps its type.
        RethrowAs(error, "Failed to claim challenge.");
    }
}

} // namespace Tessaron::Server
