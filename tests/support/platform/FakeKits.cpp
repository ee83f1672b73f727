/*
 * Plays the outside kits: ads report through events, push calls take a frame and then succeed or
 * fail, and analytics events are stored as text. The test sets errors and results beforehand and
 * reads the records afterwards.
 */
#include "support/platform/FakeKits.h"

#include "platform/core/Checked.h"
#include "platform/core/FrameLoop.h"

namespace {

// The error is copied at the call, so changing the field during the frame doesn't affect a call
// under way.
Task<> RoundTrip(std::optional<QString> error) {
    co_await NextFrame();
    if (error)
        throw Error(*error);
}

} // namespace

void FakeAds::PrepareRewarded(const QString& placement) {
    prepared << placement;
    // The placement counts as loaded at once, but its event comes later through the loop. Without
    // videos no event comes at all.
    if (hasVideos)
        FrameLoop::Post(_scope.Guard([this, placement] { OnRewardedLoaded.Raise(placement); }));
}

void FakeAds::Show(const QString& placement) {
    showing = placement;
    ++shownCount;
}

QString FakeAds::TakeShowing() {
    // The field is emptied before the closing event is raised, so a listener can show the next
    // video at once.
    return Required(std::exchange(showing, {}), "video on screen");
}

Task<Platform::PushStatus> FakePush::CheckAndFixDependencies() {
    ++checkCount;
    co_await RoundTrip(checkError);
    co_return status;
}

Task<> FakePush::Subscribe(QString topic) {
    // A failure throws here, so the topic is never added.
    co_await RoundTrip(subscribeError);
    topics << topic;
}

Task<QString> FakePush::GetToken() {
    co_await RoundTrip(tokenError);
    co_return token;
}

void FakeAnalytics::LogEvent(const QString& name, const Platform::AnalyticsParameters& parameters) {
    Entry& entry = events.emplace_back(Entry{name});
    for (const auto& parameter : parameters)
        entry.parameters.Set(parameter.name,
                             std::visit([](const auto& value) { return QString("%1").arg(value); }, parameter.value));
}

std::vector<TextMap> FakeAnalytics::Named(const QString& name) const {
    std::vector<TextMap> found;
    for (const Entry& entry : events) {
        if (entry.name == name)
            found.push_back(entry.parameters);
    }
    return found;
}
