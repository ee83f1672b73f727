#pragma once

#include "platform/core/Completion.h"
#include "platform/core/FrameLoop.h"

class OperationCancelled : public Error {
public:
    OperationCancelled() : Error("The operation was canceled.") {}
};

/// Ends a wait from outside or after a time limit. Copies share one state.
class Cancellation {
public:
    void Cancel() const { _cancelled.Resolve(); }
    bool IsCancelled() const { return _cancelled.IsDone(); }

    /// Cancels after so many seconds of real time, unless every copy is gone by then.
    void CancelAfter(double seconds) const { _timers->Run(Expire(_cancelled, seconds)); }

    /// The task's outcome, or OperationCancelled with the task destroyed when the cancellation comes first.
    template <class T>
    Task<T> Observe(Task<T> task) const {
        return Race(*this, std::move(task));
    }

private:
    static Task<> Expire(Completion<> cancelled, double seconds) {
        co_await RealDelay(seconds);
        cancelled.Resolve();
    }

    template <class T>
    static Task<> Forward(Task<T> task, Completion<T> outcome) {
        try {
            outcome.Resolve(co_await task);
        } catch (...) {
            outcome.Reject(std::current_exception());
        }
    }

    template <class T>
    static Task<> Interrupt(Completion<> cancelled, Completion<T> outcome) {
        co_await cancelled.Wait();
        outcome.Reject(std::make_exception_ptr(OperationCancelled()));
    }

    template <class T>
    static Task<T> Race(Cancellation self, Task<T> task) {
        const Completion<T> outcome;
        Scope runners;
        runners.Run(Interrupt(self._cancelled, outcome));
        runners.Run(Forward(std::move(task), outcome));
        co_return co_await outcome.Wait();
    }

    Completion<> _cancelled;
    std::shared_ptr<Scope> _timers = std::make_shared<Scope>();
};
