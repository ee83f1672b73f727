/*
 * Hands a message to the device's toast unless it is empty or repeats the last one too soon.
 */
#include "foundation/util/ToastHelper.h"

#include "platform/Device.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Lifetime.h"

namespace {

constexpr double ShortSeconds = 2.5;
constexpr double LongSeconds = 3.5;

struct LastToast {
    QString lastMessage;
    double lastTime = 0;
};

} // namespace

void ToastPlugin::ToastHelper::ShowToast(const QString& message, bool isLong) {
    auto& last = PerProcess<LastToast>();
    const double now = Time::Now(TimeKind::Real);
    // For a short toast, a repeat after 2 seconds is dropped and one after 3 seconds is shown.
    const bool stillUp = message == last.lastMessage && now - last.lastTime < (isLong ? LongSeconds : ShortSeconds);
    if (message.isEmpty() || stillUp)
        return;
    // Dropped calls do not get here, so repeating a message does not prolong its wait.
    last = {message, now};
    Platform::Device::Get().ShowToast(message, isLong);
}
