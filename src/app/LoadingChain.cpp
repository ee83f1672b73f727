/*
 * Takes the player from sign-in to a loaded main menu. SignIn fetches the access token and lets a
 * failure through to its caller. GameLogin awaits the player's data and configuration, then the
 * features, reports the player to analytics and lastly tells the match and the database manager
 * that loading is over; an exception skips the remaining steps and ends in a dialog.
 * OnConfigurationLoaded separately prepares the achievements and the result pop-up.
 */
#include "app/LoadingChain.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "app/FirebaseNotificationManager.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/loading/DataBaseManager.h"
#include "foundation/ui/UIManager.h"
#include "home/card/AchievementsPopUp.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "home/news/NewsController.h"
#include "match/GameManager.h"
#include "match/result/ResultPopUp.h"
#include "server/assets/AssetService.h"
#include "server/auth/AuthManager.h"
#include "server/config/GameConfigs.h"
#include "server/errors/RestClientException.h"
#include "server/socket/NetworkController.h"
#include "server/socket/ServerComunnicator.h"
#include "shop/ads/AdiveryAdsManager.h"
#include "social/friends/FriendsService.h"
#include "social/road/LeagueRefrences.h"

namespace Tessaron {

using Server::Analytics;
using Service::Asset::AssetService;
using Service::Profile::ProfileService;
using UI::UIManager;

namespace {

constexpr auto PlayerLoadedAttribution = "ihpss";

Task<> LoadPlayerAndConfiguration() {
    co_await Profile::Instance()->GetGameConfigs();
    co_await AssetService::Instance()->GetEnergyConfig();
    // The user id is read only when the two loads above have finished.
    co_await AssetService::Instance()->GetUserEnergy(ProfileService::Instance()->UserId());
    // Asking for the instance is enough to make the manager, so the result is dropped.
    // LoadFeatures does the same for several others.
    AudioManager::Instance();
    co_await GameConfigs::Instance()->LoadStartupData();
}

Task<> LoadFeatures() {
    Server::Socket::ServerComunnicator::Instance();
    Controller::NetworkController::Instance()->CallEmpty();
    Controller::NewsController::Instance();
    // The chain does not await this call, whereas the avatars and emojis hold it up until they are
    // loaded.
    LeagueRefrences::Instance()->LoadFromServer();
    co_await AvatarsRefrence::Instance()->LoadFromServer();
    AdiveryAdsManager::Instance();
    co_await EmojiesRefrence::Instance()->LoadFromServer();
    // The first call starts the push registration, which runs on by itself, so its failures do not
    // stop the login.
    FirebaseNotificationManager::Instance();
}

void ReportPlayer() {
    const auto* profile = ProfileService::Instance();
    const auto friendsCount = static_cast<int>(Server::FriendsService::Instance()->MyFriends.size());
    AnalyticsManager::Instance()->SendEvent(Analytics::LoadPlayer,
                                            {{Analytics::Xp, TextOf(profile->GetXp())},
                                             {Analytics::CurrentAvatar, profile->GetAvatarName()},
                                             {Analytics::FriendsCount, TextOf(friendsCount)},
                                             {Analytics::InventorySnapShot, "N/A"},
                                             {Analytics::StatSnapShot, "N/A"}});
    AnalyticsManager::Instance()->SendMetrixEvent(PlayerLoadedAttribution);
}

} // namespace

Task<> LoadingChain::SignIn() {
    co_await Server::AuthManager::Instance()->GetAccessToken();
}

Task<> LoadingChain::GameLogin() {
    using namespace ServiceApi::Exceptions;
    try {
        co_await LoadPlayerAndConfiguration();
        // An outdated version ends the chain without an exception: no features are loaded, no
        // player is reported and FinishLoading is not called.
        if (GameConfigs::Instance()->VersionIsOutOfDate())
            co_return;
        co_await LoadFeatures();
        ReportPlayer();
        GameManager::Instance()->AfterLoadComplete();
        Log::Information("Database Initialized");
        // Comes last, so that whatever waits for the end of loading finds the features and the
        // match ready.
        DataBaseManager::Instance()->FinishLoading();
    } catch (const HttpClientErrorException& error) {
        // The first handler that fits is taken, so the general one must stay last. Only a
        // RestClientException that reaches the second handler shows the unavailable-server dialog;
        // the other two show the network dialog.
        Log::Error("GameLogin HttpClientErrorException : " + error.Message());
        UIManager::Instance()->NetworkError();
    } catch (const RestClientException& error) {
        Log::Error("GameLogin RestClientException : " + error.Message());
        UIManager::Instance()->UnavailableServer();
    } catch (const std::exception& error) {
        Log::Error("GameLogin Exception : " + MessageOf(error));
        UIManager::Instance()->NetworkError();
    }
}

void LoadingChain::OnConfigurationLoaded() {
    const auto* hub = UIManager::Instance();
    // Without a hub there are no pop-ups to prepare, and the lines below would follow a null
    // pointer.
    if (!hub)
        return;
    UI::AchievementsPopUp::CheckForNotification();
    hub->ResultPopUp->registerPopRules.Init();
    hub->ResultPopUp->rateUsPopUpRules.Init();
}

} // namespace Tessaron
