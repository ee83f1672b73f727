/*
 * Settles how a finished coroutine hands over: to nobody, to its waiter or to its scope.
 */
#include "platform/core/Task.h"

std::coroutine_handle<> TaskDetail::PromiseBase::Finish(std::coroutine_handle<> self) noexcept {
    running = false;
    if (abandoned) {
        if (error)
            Unobserved::Report(error);
        self.destroy();
    } else if (continuation) {
        return continuation;
    } else if (const auto finished = std::move(onFinished)) {
        // Already moved out of the promise, because this call may destroy the frame.
        finished();
    }
    return std::noop_coroutine();
}
