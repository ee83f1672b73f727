/*
 * Sends legacy commands one at a time per queue and turns each outcome into a callback, a resend
 * or a give-up. `CommandRequest` fills a queue, `SendAll` drains it through `SendOne`, and
 * `HandleReply` decides what follows. The queues run side by side but share the failure count and
 * the token refresh, so failures in one make the other give up sooner.
 */
#include "server/legacy/ServerManager.h"

#include "foundation/log/Log.h"
#include "foundation/ui/SceneHub.h"
#include "platform/ProtectedStorage.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Lifetime.h"
#include "server/ConnectionTest.h"
#include "server/Redaction.h"
#include "server/ServerUtilities.h"
#include "server/auth/AuthManager.h"
#include "server/legacy/ResponseData.h"
#include "server/rest/HttpStatus.h"
#include "server/rest/LineNotice.h"
#include "server/settings/URLManager.h"

namespace Tessaron::Server {

namespace {

// Bounds both the shared failure count and a request's own refusals. Counts 0, 1 and 2 allow a
// resend; the fourth failure in a row gives up.
constexpr int MaxResends = 3;
constexpr double ConnectionTestSeconds = 15;

// Both layouts are filled from the one argument list in `SendOne`, so their placeholders must keep
// the same order.
constexpr auto MainQueueLine =
    "name : {0}  | time: {1}   |  responseCode : {2}     | Result : {3} | error :  {4} | response : {5} ";
constexpr auto SideQueueLine =
    "name : {0}  | time: {1}   |  responseCode : {2}     | Result : {3} | error :  {4}   | response : {5}";

Platform::HttpRequest ToHttpRequest(const RequestStruct& request) {
    const QString body =
        request.reqBodyString.isEmpty() ? ServerUtilities::HashtableToJson(request.reqBody) : request.reqBodyString;
    Platform::HttpRequest http{.method = request.method,
                               .url = Managers::URLTools::URLManager::Instance()->url.baseUrl + "/api" + request.url,
                               .headers = {{"Content-Type", "application/json"}},
                               .body = body.toUtf8()};
    if (request.isAuthRequired) {
        // Read anew for every attempt, so a resend after a refresh carries the new token.
        const QString token = Platform::ProtectedStorage::Get().GetString(AuthManager::AccessTokenKey);
        http.headers.Set("Authorization", "Bearer " + token);
    }
    return http;
}

bool IsAnswered(const ResponseData& response) {
    // Other success codes count as failures: a 204 is sent again like a 500.
    return response.responseType == Platform::HttpResult::Success &&
           (response.responseCode == HttpStatus::Ok || response.responseCode == HttpStatus::Created);
}

} // namespace

ServerManager* ServerManager::Instance() {
    return &PerScene<ServerManager>();
}

void ServerManager::CommandRequest(RequestStruct request, ReplyCallback callback, bool sideQueue) {
    RunNewRequest({std::move(request), std::move(callback), sideQueue});
}

void ServerManager::TestConnection(Action action) {
    Run(RunConnectionTest(std::move(action)));
}

void ServerManager::RunNewRequest(Pending pending) {
    Queue& queue = pending.sideQueue ? mSideRequests : mAllRequests;
    queue.requests.push_back(std::move(pending));
    if (!queue.isSending)
        Run(SendAll(&queue));
}

Task<> ServerManager::SendAll(Queue* queue) {
    queue->isSending = true;
    while (!queue->requests.empty()) {
        // Checked before each request, so nothing queued goes out while the token is being
        // replaced.
        co_await WaitWhile([this] { return RefreshingToken; });
        Pending next = std::move(queue->requests.front());
        queue->requests.pop_front();
        // An exception that escaped here would leave `isSending` true, and the queue would never
        // start again.
        try {
            co_await SendOne(std::move(next));
        } catch (...) {
            Unobserved::Report(std::current_exception());
        }
    }
    queue->isSending = false;
}

Task<> ServerManager::SendOne(Pending pending) {
    auto response = co_await ResponseData::Exchange(pending.request.apiName, ToHttpRequest(pending.request));
    Log::Information(pending.sideQueue ? SideQueueLine : MainQueueLine, response.name, response.time,
                     response.responseCode, NameOf(response.responseType), Redact(response.errorMsg),
                     Redact(response.text));
    if (response.responseCode == HttpStatus::Unauthorized) {
        ++pending.refusals;
        // The log line above keeps the transfer's real result; only analytics sees this one.
        response.responseType = Platform::HttpResult::ConnectionError;
        // Both queues can be refused at about the same time, and one refresh serves them both.
        if (!RefreshingToken)
            Run(RefreshWhileQueuesWait());
    }
    HandleReply(std::move(pending), response);
}

void ServerManager::HandleReply(Pending pending, const ResponseData& response) {
    response.SendAnalytics();
    if (IsAnswered(response)) {
        // Cleared before the callback runs, so a handler that asks `WasAnswered` gets true.
        timeOutCounter = 0;
        Deliver(pending, response.text);
        ServiceApi::LineNotice::Answered();
        return;
    }
    // Every refresh clears the shared count, so a request that is refused whatever the token needs a count of its own.
    if (timeOutCounter++ < MaxResends && pending.refusals <= MaxResends) {
        // The request goes to the back of its queue, so commands that were already waiting
        // overtake it.
        RunNewRequest(std::move(pending));
        return;
    }
    GiveUp(pending);
    // The flags are copied because `pending` is gone by the time the test ends. A failed poll
    // opens the error dialog only in the tutorial, a quiet request never does.
    TestConnection([isPoll = pending.sideQueue, isQuiet = pending.request.quietWhenGivenUp] {
        const auto* hub = UI::SceneHub::Current();
        if (hub && !isQuiet && (hub->IsTutorial() || !isPoll))
            ShowNetworkError();
    });
}

void ServerManager::Deliver(const Pending& pending, const QString& replyText) {
    const auto reply = Json::TryParse(replyText);
    // A JSON null passes and reaches the handler as a null value; an array does not. An unreadable
    // reply is given up without a resend, since the server has already answered.
    if (!reply || !(reply->IsObject() || reply->IsNull())) {
        Log::Error("The reply to {Name} is not a JSON object", pending.request.apiName);
        GiveUp(pending);
        return;
    }
    try {
        if (pending.callback.onReply)
            pending.callback.onReply(*reply);
    } catch (...) {
        Unobserved::Report(std::current_exception());
        // A handler that throws halfway gets `onGivenUp` as well, so both callbacks can run for
        // one reply.
        GiveUp(pending);
    }
}

void ServerManager::GiveUp(const Pending& pending) {
    // The busy overlay is left alone: it may guard another request that still waits, and its own flow lifts it.
    if (pending.callback.onGivenUp)
        Unobserved::Catch(pending.callback.onGivenUp);
}

void ServerManager::ShowNetworkError() {
    if (auto* hub = UI::SceneHub::Current())
        hub->NetworkError();
}

Task<> ServerManager::RunConnectionTest(Action action) {
    if (co_await IsOnline(ConnectionTestSeconds)) {
        // Runs only when online, so a give-up leads to either the network error or the
        // no-connection notice, not both.
        if (action)
            action();
    } else if (auto* hub = UI::SceneHub::Current(); hub && (hub->IsTutorial() || !hub->InMatch())) {
        hub->ShowNoConnection();
    }
}

} // namespace Tessaron::Server
