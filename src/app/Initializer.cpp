/*
 * Prepares each load of the main scene and picks the first screen. OnCreated resets the services,
 * then Start sets up the device and launches two coroutines, one for the notification permission
 * and one for the user. Whether a user was found, the showTutorial setting and the stored tutorial
 * mark decide between the create-or-restore pop-up, the tutorial scene and the loader behind the
 * splash page.
 */
#include "app/Initializer.h"

#include "accounts/identity/UserRegistrationService.h"
#include "accounts/pages/CreateOrRestoreUserPopUp.h"
#include "accounts/pages/UnreadableAccount.h"
#include "accounts/profile/ProfileService.h"
#include "accounts/profile/UserProfileManager.h"
#include "challenges/ChallengeManager.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/loading/DataBaseManager.h"
#include "foundation/ui/LoadingPopUp.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/SplashPage.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/scene/Scenes.h"
#include "server/assets/AssetService.h"
#include "server/auth/AuthManager.h"
#include "server/config/ConfigManager.h"
#include "server/config/DataProviderService.h"
#include "server/config/GameConfigs.h"
#include "server/settings/DeploymentSettings.h"
#include "shop/store/StoreManager.h"
#include "social/friends/FriendsService.h"

namespace Tessaron {

using Service::Profile::UserRegistrationService;
using UI::UIManager;

namespace {

constexpr int FramesPerSecond = 60;
constexpr double LoaderDelay = 0.5;
constexpr auto NotificationPermission = "android.permission.POST_NOTIFICATIONS";

QString NameOf(Platform::PermissionAnswer answer) {
    constexpr std::array Names{"PermissionCallbacks_PermissionGranted", "PermissionCallbacks_PermissionDenied",
                               "PermissionDeniedAndDontAskAgain"};
    // The answer's value is the index, so the names must keep the order of PermissionAnswer, and a
    // new answer needs a name here.
    return Names[static_cast<std::size_t>(answer)];
}

} // namespace

void Initializer::OnCreated() {
    showTutorial = Server::DeploymentSettings::Get().showTutorial;

    Challenge::ChallengeManager::Reset();
    Service::Profile::ProfileService::Reset();
    Server::AuthManager::Reset();
    Server::ConfigManager::Reset();
    Server::StoreManager::Reset();
    UserRegistrationService::Reset();
    Server::FriendsService::Reset();
    Server::UserProfileManager::Reset();
    Service::Asset::AssetService::Reset();
    Server::DataProviderService::Reset();
}

void Initializer::Start() {
    Platform::Device::Get().KeepAwake();
    Platform::Device::Get().SetTargetFrameRate(FramesPerSecond);
    // Not awaited: the first screen is chosen whether or not the player has answered.
    Run(AskNotificationPermission());
    InitializeGame();
    Run(ChooseFirstScreen());
}

Task<bool> Initializer::FindOrMakeUser() const {
    const bool userExists = co_await UserRegistrationService::Instance()->UserExists();
    if (!userExists && !showTutorial)
        co_await UserRegistrationService::Instance()->CreateUser();
    // Tells how things stood before CreateUser, so a user made just now still gives false. That
    // does no harm to the choice of screen, as a user is made only when showTutorial is off, and
    // both tutorial branches need it on.
    co_return userExists;
}

Task<> Initializer::ChooseFirstScreen() {
    bool userExists = false;
    try {
        co_await UI::UnreadableAccount::Settle();
        auto finding = FindOrMakeUser();
        // Making or carrying over the account may wait on the server for a minute, before any page shows.
        std::optional<decltype(UIManager::Instance()->mLoadingPopUp->ShowWhileInScope())> busy;
        // The search is already running here. If it is done at once, the pop-up never appears;
        // otherwise busy keeps it up until the try block is left, by an exception too, so it is
        // gone before the next page or the error dialog shows.
        if (!finding.IsDone())
            busy.emplace(UIManager::Instance()->mLoadingPopUp->ShowWhileInScope());
        userExists = co_await finding;
    } catch (const std::exception& error) {
        Log::Error("Start-up failed: {Error}", MessageOf(error));
        // Over the splash page, the dialog's retry starts again.
        ShowSplashPage();
        UIManager::Instance()->NetworkError();
        co_return;
    }

    // With showTutorial on, no user leads to the pop-up, and a user without the finished mark
    // leads to the tutorial if IsIran holds. Everyone else, such as an unfinished user for whom
    // IsIran is false, goes to the loader.
    if (showTutorial && !userExists) {
        UIManager::Instance()->createOrRestoreUserPopUp->Show();
    } else if (showTutorial && !UserFinishedTutorial() && GameConfigs::IsIran()) {
        ShowTutorialPage();
    } else {
        // This only schedules the loader; it starts half a second later, with the splash page
        // already up.
        InitializeDatabaseWithDelay();
        ShowSplashPage();
    }
}

void Initializer::InitializeGame() {
    Platform::Analytics::Get().InitializeSecondKit();
    AnalyticsManager::CreateInstance([] { return std::make_unique<AnalyticsManager>(); }, false);
}

Task<> Initializer::AskNotificationPermission() {
    if (Platform::Device::Get().HasPermission(NotificationPermission))
        co_return;
    const auto answer = co_await Platform::Device::Get().RequestPermission(NotificationPermission);
    Log::Warning("{Permission} {Answer}", NotificationPermission, NameOf(answer));
}

bool Initializer::UserFinishedTutorial() {
    // The mark is kept in the preferences, and any value other than 1 counts as unfinished.
    return Platform::Preferences::Get().GetInt("TUTORIAL") == 1;
}

void Initializer::InitializeDatabaseWithDelay() {
    ActionScheduler::Instance()->CallAction([] { DataBaseManager::Instance()->Initialize(); }, LoaderDelay, false);
}

void Initializer::ShowSplashPage() {
    UIManager::Instance()->SplashPage->Show();
}

void Initializer::ShowTutorialPage() {
    Scenes::Get().Load("TUTORIAL");
}

} // namespace Tessaron
