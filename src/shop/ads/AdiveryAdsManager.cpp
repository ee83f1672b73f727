/*
 * Plays rewarded videos for one placement and reports how each attempt ended. Construction starts
 * Init, which sets up the ad platform, requests a video and subscribes to its events. ShowAds
 * keeps the caller's reward and starts a loaded video; the platform's close event later leads to
 * OnRewardedClosed, which runs that reward or raises closeAction.
 */
#include "shop/ads/AdiveryAdsManager.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/log/Log.h"
#include "platform/Ads.h"
#include "platform/core/FrameLoop.h"
#include "server/config/GameConfigs.h"
#include "server/settings/DeploymentSettings.h"

using Platform::Ads;
using Tessaron::Server::Analytics;
using Tessaron::Server::DeploymentSettings;

namespace {

/// The switch in the configuration has another name than the network in the reports.
constexpr auto ProviderSwitch = "Yektanet";
constexpr auto Source = "Adivery";

void Report(const QString& event) {
    AnalyticsManager::Instance()->SendEvent(event, {{Analytics::ADSource, Source}});
}

} // namespace

AdiveryAdsManager::AdiveryAdsManager() : zone(DeploymentSettings::Get().ads.placementId) {
    Run(Init());
}

// The handlers are added only after a frame has passed, so the constructor returns before any of
// them can be called.
Task<> AdiveryAdsManager::Init() {
    Ads::Get().Configure(DeploymentSettings::Get().ads.appId);
    co_await NextFrame();
    Ads::Get().PrepareRewarded(zone);
    Ads::Get().OnRewardedClosed.Add(this, [this](const QString&, bool isRewarded) { OnRewardedClosed(isRewarded); });
    // A platform error is logged and reported but raises no event here: OnErrorAction comes from
    // ShowAds alone.
    Ads::Get().OnError.Add(this, [](const QString& placement, const QString& reason) {
        Log::Error("placement: " + placement + " error: " + reason);
        Report(Analytics::AD_Unavailable);
    });
}

bool AdiveryAdsManager::IsProviderActive() {
    // Find gives a pointer, so a missing entry counts as switched off.
    const bool* active = GameConfigs::Instance()->AdsProviders().Find(ProviderSwitch);
    return active && *active;
}

void AdiveryAdsManager::ShowAds(Action reward) {
    if (Ads::Get().IsLoaded(zone)) {
        // Stored before Show, so that the close event finds it. It replaces a reward left over
        // from a video that was closed early.
        rewardAction = std::move(reward);
        Ads::Get().Show(zone);
        return;
    }
    OnErrorAction.Raise();
    Report(Analytics::No_Ad_Loaded);
    Log::Warning("No ad was loaded.");
}

void AdiveryAdsManager::OnRewardedClosed(bool isRewarded) {
    if (!isRewarded) {
        closeAction.Raise();
        Report(Analytics::AD_NotCompletelyWatched);
        return;
    }
    // The member is emptied before the call, so a reward runs once at most, and one that calls
    // ShowAds again can store its successor.
    if (const Action reward = std::exchange(rewardAction, {}))
        reward();
    Log::Information("Ads show Successfully");
    Report(Analytics::ADWatched);
}
