#pragma once

#include "foundation/core/AutoCreatedSingleton.h"
#include "platform/core/Event.h"

/// Plays rewarded videos, and runs the caller's reward only after one that was watched to its end.
class AdiveryAdsManager : public AutoCreatedSingleton<AdiveryAdsManager> {
public:
    AdiveryAdsManager();

    /// Whether the server's configuration allows videos. Callers ask before they want one.
    static bool IsProviderActive();

    void ShowAds(Action reward);
    /// The network loads the next video by itself.
    void RequestVideo() {}

    /// A video was closed before its end.
    Event<> closeAction;
    /// No video was ready.
    Event<> OnErrorAction;

private:
    Task<> Init();
    void OnRewardedClosed(bool isRewarded);

    QString zone;
    Action rewardAction;
};
