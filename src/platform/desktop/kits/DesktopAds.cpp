/*
 * Plays a demo clip in place of a rewarded video. Preparing a placement records it, and showing it
 * runs one task that advances the clip frame by frame. Outcomes are raised through posted
 * callbacks, guarded by the scope so that none runs after it has ended.
 */
#include "platform/desktop/kits/DesktopAds.h"

#include "platform/core/FrameLoop.h"
#include "platform/desktop/overlay/Overlay.h"
#include "platform/desktop/overlay/SystemSheet.h"

namespace Platform {
namespace {

/// How long the last picture stays, in seconds.
constexpr double Farewell = 1.2;

/// Whether the player saw all of it.
Task<bool> WatchClip() {
    const auto clip = BuildOverlay<AdSheet>("DemoAd");
    while (!clip->IsDismissed() && clip->Position() < clip->Duration() + Farewell) {
        co_await NextFrame();
        clip->SetPosition(clip->Position() + Time::Delta(TimeKind::Real));
    }
    // Closing during the farewell still counts: a 10 second clip left at 10.5 is rewarded, one
    // left at 9 is not.
    co_return clip->Position() >= clip->Duration();
}

} // namespace

void DesktopAds::PrepareRewarded(const QString& placement) {
    _prepared.insert(placement);
    FrameLoop::Post(_scope.Guard([this, placement] { OnRewardedLoaded.Raise(placement); }));
}

void DesktopAds::Show(const QString& placement) {
    // A request for a prepared placement while a clip is showing is dropped without an event.
    if (!IsLoaded(placement))
        FrameLoop::Post(_scope.Guard([this, placement] { OnError.Raise(placement, "No video was prepared"); }));
    else if (!_showing.IsRunning())
        _showing = _scope.Run(Play(placement));
}

Task<> DesktopAds::Play(QString placement) {
    const bool isRewarded = co_await WatchClip();
    FrameLoop::Post(_scope.Guard([this, placement, isRewarded] { OnRewardedClosed.Raise(placement, isRewarded); }));
}

} // namespace Platform
