#pragma once

#include "platform/core/Error.h"

#include <coroutine>
#include <optional>
#include <utility>

template <class T = void>
class Task;

namespace TaskDetail {

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::function<void()> onFinished;
    std::exception_ptr error;
    bool running = true;
    /// The owner let go while the body was on the call stack, so the frame frees itself when it next suspends.
    bool abandoned = false;

    // Out of line because it may free the frame, where an inlined copy could keep its locals.
    [[gnu::noinline]] std::coroutine_handle<> Finish(std::coroutine_handle<> self) noexcept;

    struct FinalAwaiter {
        PromiseBase& promise;
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) noexcept { return promise.Finish(self); }
        void await_resume() noexcept {}
    };

    /// Wraps every co_await, so that the promise knows whether its body is running.
    template <class Awaiter>
    struct Tracked {
        Awaiter& awaiter;
        PromiseBase& promise;

        bool await_ready() { return !promise.abandoned && awaiter.await_ready(); }
        [[gnu::noinline]] void await_suspend(std::coroutine_handle<> self) {
            promise.running = false;
            if (promise.abandoned)
                self.destroy();
            else
                awaiter.await_suspend(self);
        }
        decltype(auto) await_resume() {
            promise.running = true;
            return awaiter.await_resume();
        }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <class Awaiter>
    Tracked<Awaiter> await_transform(Awaiter&& awaiter) {
        return {awaiter, *this};
    }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    void return_value(T result) { value.emplace(std::move(result)); }
};

template <>
struct Promise<void> : PromiseBase {
    Task<> get_return_object();
    void return_void() {}
};

} // namespace TaskDetail

/// Awaited work. It starts at once and owns its coroutine: dropping a Task cancels the whole chain below it.
/// Await it, or hand it to a Scope. Coroutines take their parameters by value and are never capturing lambdas.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = TaskDetail::Promise<T>;

    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }

    ~Task() {
        if (!_frame)
            return;
        if (_frame.promise().running)
            _frame.promise().abandoned = true;
        else
            _frame.destroy();
    }

    bool IsDone() const { return _frame.done(); }

    /// The outcome of a finished task: its value, once, or its error thrown.
    T Result() {
        if (_frame.promise().error)
            std::rethrow_exception(_frame.promise().error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*_frame.promise().value);
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) { _frame.promise().continuation = waiter; }
    T await_resume() { return Result(); }

private:
    friend class Scope;
    std::coroutine_handle<promise_type> _frame;
};

template <class T>
Task<T> TaskDetail::Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise>::from_promise(*this));
}

inline Task<> TaskDetail::Promise<void>::get_return_object() {
    return Task<>(std::coroutine_handle<Promise>::from_promise(*this));
}
