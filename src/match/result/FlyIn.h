#pragma once

#include "foundation/effects/EffectManager.h"
#include "platform/core/Completion.h"

namespace Tessaron::UI {

/// How long a counter or a bar of the result page takes to reach its new value.
inline constexpr double CountUpSeconds = 2;

/// Plays a fly-in from the middle of the screen to the counter that it feeds.
inline Task<> FlyIn(EffectClass* effect, const Node* counter) {
    const Completion<> landed;
    effect->Show({}, counter->WorldPosition(), [landed] { landed.Resolve(); });
    co_await landed.Wait();
}

} // namespace Tessaron::UI
