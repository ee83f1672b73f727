/*
 * Starts delayed actions as routines owned by the current scene, although the scheduler itself
 * lives as long as the process.
 */
#include "foundation/core/ActionScheduler.h"

#include "platform/core/Lifetime.h"
#include "platform/scene/Node.h"

#include <QPointer>

namespace {

// The action is taken by value so that it lives in the coroutine while the delay runs; a reference
// could dangle by then.
Task<> CallAfter(Action action, double delay, TimeKind kind) {
    co_await Delay(delay, kind);
    action();
}

} // namespace

ActionScheduler* ActionScheduler::Instance() {
    return &PerProcess<ActionScheduler>();
}

Routine ActionScheduler::CallAction(Action action, double delay, bool timeScaled) {
    return RunRoutine(CallAfter(std::move(action), delay, Time::KindOf(timeScaled)));
}

Routine ActionScheduler::ChangeObjState(Node* object, bool state, double time, bool timeScaled) {
    // The pointer is checked when the delay ends, so a node deleted meanwhile is skipped.
    const auto change = [node = QPointer(object), state] {
        if (node)
            node->SetActive(state);
    };
    return CallAction(change, time, timeScaled);
}

Routine ActionScheduler::RunRoutine(Task<> routine) {
    return Lifetime::Scene().Run(std::move(routine));
}
