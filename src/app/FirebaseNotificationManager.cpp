/*
 * Making the object starts the registration, except in the editor: the push dependencies are
 * checked, then SetUp adds the handlers, joins the topic and sends the device's token to the game
 * server. The coroutines catch their own errors, so a failure ends in the log and does not reach
 * the code that asked for the instance.
 */
#include "app/FirebaseNotificationManager.h"

#include "foundation/log/Log.h"
#include "platform/Device.h"
#include "platform/Push.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Lifetime.h"
#include "server/legacy/ServerManager.h"

using Platform::Push;

namespace {
constexpr auto UnresolvedDependencies = "Could not resolve all Firebase dependencies: {Reason}";
constexpr auto SubscribeOperation = "SubscribeAsync";
} // namespace

FirebaseNotificationManager* FirebaseNotificationManager::Instance() {
    return &PerProcess<FirebaseNotificationManager>();
}

FirebaseNotificationManager::FirebaseNotificationManager() {
    if (!Platform::Device::Get().IsEditor())
        Run(CheckDependencies());
}

Task<> FirebaseNotificationManager::CheckDependencies() {
    try {
        if (const auto status = co_await Push::Get().CheckAndFixDependencies();
            status == Platform::PushStatus::Available)
            SetUp();
        else
            Log::Error(UnresolvedDependencies, Platform::NameOf(status));
    } catch (const Error& error) {
        Log::Error(UnresolvedDependencies, error.Message());
    }
}

void FirebaseNotificationManager::SetUp() {
    // The handlers are added before the token is asked for, so that one arriving early is still
    // logged.
    Push::Get().OnMessageReceived.Add(
        this, [](const QString& sender) { Log::Information("Received a new message from: " + sender); });
    Push::Get().OnTokenReceived.Add(this, [](const QString&) { Log::Information("Received a registration token"); });
    // Run does not wait, so the topic and the token are requested side by side, and the next log
    // line says nothing about the outcome of either.
    Run(Subscribe());
    Log::Information("Firebase Messaging Initialized");
    Push::Get().SetTokenRegistrationOnInit(true);
    InitializeFCM();
}

Task<> FirebaseNotificationManager::Subscribe() const {
    try {
        co_await Push::Get().Subscribe(topic);
        Log::Information("{Operation} completed.", SubscribeOperation);
    } catch (const OperationCancelled&) {
        // A cancelled subscription is logged as information, not as an error.
        Log::Information("{Operation} canceled.", SubscribeOperation);
    } catch (const Error& error) {
        Log::Error("{Operation} encountered an error: {Error}", SubscribeOperation, error.Message());
    }
}

Task<> FirebaseNotificationManager::RegisterToken() {
    FirebaseData registration;
    try {
        registration.registration_id = co_await Push::Get().GetToken();
    } catch (const Error& error) {
        Log::Error("GetTokenAsync failed: {Error}", error.Message());
        // Without a token nothing goes to the server, and only a new call of InitializeFCM tries
        // again.
        co_return;
    }
    Log::Information("The registration token was received");
    // Only registration_id was filled in; cloud_message_type goes out with its default, "FCM".
    Tessaron::Server::ServerManager::Instance()->CommandRegisterFirebase(
        ToJson(registration).Dump(), [](const auto&) { Push::Get().SetTokenRegistrationOnInit(true); });
}
