#pragma once

#include "platform/core/Event.h"
#include "platform/core/Service.h"

namespace Platform {

/// The network of rewarded videos. It loads the next video by itself after one was shown.
class Ads : public Service<Ads> {
public:
    virtual void Configure(const QString& appId) = 0;
    virtual void PrepareRewarded(const QString& placement) = 0;
    virtual bool IsLoaded(const QString& placement) const = 0;
    virtual void Show(const QString& placement) = 0;

    Event<const QString& /*placement*/> OnRewardedLoaded;
    /// `isRewarded` tells whether the video ran to its end.
    Event<const QString& /*placement*/, bool /*isRewarded*/> OnRewardedClosed;
    Event<const QString& /*placement*/, const QString& /*reason*/> OnError;
};

} // namespace Platform
