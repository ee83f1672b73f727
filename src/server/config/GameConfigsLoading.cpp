/*
 * Runs the loads behind GameConfigs and turns the loaded entries into the fields that its look-ups
 * read. Start-up takes the splash hints, the season information and the entries in turn, then
 * moves the loading state on to the version check and sets up the main page. The loads of
 * GameConfigs pass through one wrapper, which shows a dialog on failure where the caller would
 * otherwise get the exception. Those that return no task run on the lifetime of the scene.
 */
#include "server/config/GameConfigs.h"

#include "foundation/loading/DataBaseManager.h"
#include "foundation/loading/LoadingSteps.h"
#include "foundation/ui/UIManager.h"
#include "platform/Device.h"
#include "server/SignedInPlayer.h"
#include "server/config/ConfigManager.h"
#include "server/settings/URLManager.h"

using namespace Config::Model;
using namespace Tessaron::Server;
using Tessaron::UI::SceneHub;
namespace Codes = SplashKeys::Configs;

namespace {

/// Awaits the load and runs the action; a load that goes wrong ends in the service-unavailable dialog. What the action
/// raises, such as a page that cannot be built, is no fault of the server's, and goes on to the caller as it is.
template <class T>
Task<> OrUnavailable(QString logPrefix, Task<T> load, Action action = {}) {
    try {
        co_await load;
    } catch (const std::exception& error) {
        Log::Error(logPrefix + MessageOf(error));
        // Without a current scene hub the failure is only logged.
        if (auto* hub = SceneHub::Current())
            hub->UnavailableServer();
        // The task ends normally, so an awaiting caller can tell the failure only by the action
        // not having run.
        co_return;
    }
    if (action)
        action();
}

int MajorOf(const QString& version) {
    // Version 3.12.4 gives 3.
    return Json(version.section('.', 0, 0)).ToInt();
}

} // namespace

Task<> GameConfigs::LoadStartupData() {
    co_await GetSplashHintFromServer();
    // This load is not wrapped, so its failure ends the start-up here, before the loading state
    // moves on. The loads before and after it return normally even when they fail, and the steps
    // that follow them still run.
    co_await SignedInPlayer::Get().LoadSeasonInfo();
    // The step is reported through the action, and so only when the entries were loaded and read.
    co_await GetGameConfigs([] { LoadingSteps::Get().OnConfigurationLoaded(); });
    DataBaseManager::Instance()->SetLoadState(DataBaseManager::LoadingState::CheckVersion);
    if (auto* hub = Tessaron::UI::UIManager::Instance())
        hub->InitMainPage();
}

Task<> GameConfigs::GetSplashHintFromServer() {
    return OrUnavailable("cant get GetSplashHintFromServer , ", ConfigManager::Instance()->GetSplashHint());
}

Task<> GameConfigs::GetGameConfigs(Action action) {
    return OrUnavailable("cant get game configs , ", LoadEntries(), std::move(action));
}

void GameConfigs::GetGameConfigById(int id, Action action) {
    const QString logPrefix = "cant get game configs with id " + TextOf(id) + " , ";
    Lifetime::Scene().Run(OrUnavailable(logPrefix, LoadTutorialEntry(id), std::move(action)));
}

void GameConfigs::GetGameRulesFromServer(Action doneAction) {
    Lifetime::Scene().Run(OrUnavailable("cant get GetGameRulesFromServer , ", ConfigManager::Instance()->GetRules(),
                                        std::move(doneAction)));
}

bool GameConfigs::VersionIsOutOfDate() const {
    auto* hub = SceneHub::Current();
    // Tested first, so during an update the player gets that dialog even if the app is outdated
    // too. The result does not depend on the hub, which only shows the dialog.
    if (GetNumber(Codes::PROPERTY_UPDATING) != 0) {
        if (hub)
            hub->ServerIsUpdating();
        return true;
    }
    // Only the major numbers count: app 3.2 passes where 3.9 is asked for, while 2.9 fails against
    // 3.0.
    if (MajorOf(Platform::Device::Get().AppVersion()) >= MajorOf(GetConfigs(Codes::Version)))
        return false;
    if (hub)
        hub->ShowForceUpdate();
    return true;
}

Task<> GameConfigs::LoadEntries() {
    // The returned copy is dropped; the point is that ConfigManager's own list is filled, since
    // the look-ups below read from it.
    co_await ConfigManager::Instance()->GetConfigs();

    const auto links = ParseJson<std::vector<SocialMediaDataModel>>(GetConfigs(Codes::PROPERTY_SOCIAL_URLS));
    // Cleared only after the new value has been parsed, so an unreadable entry leaves the earlier
    // addresses in place. The providers below follow the same order.
    socialAddress.clear();
    for (const auto& link : links)
        socialAddress.Set(link.name, link.url);

    const auto providers =
        ParseJson<std::vector<AdvertisementConfigDataModel>>(GetConfigs(Codes::PROPERTY_VIDEO_ADS_PROVIDER));
    adsProviders.clear();
    for (const auto& provider : providers)
        adsProviders.Set(provider.name, provider.active);

    // The value is a bare list of numbers, which the brackets turn into a JSON array.
    XpLevels = ParseJson<std::vector<int>>("[" + GetConfigs(Codes::PROPERTY_XP_LEVELS) + "]");
    MaxFriendlyMatchCount = GetNumber(Codes::FRIENDLY_MATCH_LIMIT_COUNT_PER_DAY);
    // Has to follow the filling of socialAddress, from which the domain is taken.
    Managers::URLTools::URLManager::Instance()->SetDomain(
        socialAddress.At(SplashKeys::GameConfigKeys::Social::CheckNet));
}

Task<> GameConfigs::LoadTutorialEntry(int id) {
    const ConfigData entry = co_await ConfigManager::Instance()->GetConfigById(id);
    // Replaces the whole map, so the codes of an earlier tutorial entry are gone afterwards.
    mTutorialConfigs = {{entry.code, entry.value}};
    // Boards that cannot be read would stop the tutorial at its first game; here they fail the load, which the
    // player can answer.
    for (const int board : {0, 1})
        GetTutorialBoard(board);
}
