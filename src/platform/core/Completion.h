#pragma once

#include "platform/core/Task.h"

#include <algorithm>
#include <memory>
#include <variant>
#include <vector>

/// The bridge from a callback to a task: copies share one outcome, the first outcome counts, and any number of tasks
/// may wait for it. They resume inside Resolve or Reject.
template <class T = std::monostate>
class Completion {
public:
    void Resolve(T value = {}) const {
        if (IsDone())
            return;
        _state->value.emplace(std::move(value));
        Wake(_state);
    }

    void Reject(const std::exception_ptr& error) const {
        if (IsDone())
            return;
        _state->error = error;
        Wake(_state);
    }

    bool IsDone() const { return _state->IsDone(); }
    Task<T> Wait() const { return WaitFor(_state); }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;

        bool IsDone() const { return value || error; }
    };

    struct Awaiter {
        State& state;
        std::coroutine_handle<> waiter;

        ~Awaiter() { std::erase(state.waiters, waiter); }
        bool await_ready() const { return state.IsDone(); }
        void await_suspend(std::coroutine_handle<> handle) { state.waiters.push_back(waiter = handle); }
        void await_resume() const {}
    };

    static Task<T> WaitFor(std::shared_ptr<State> state) {
        co_await Awaiter{*state};
        if (!state->value)
            std::rethrow_exception(state->error);
        co_return *state->value;
    }

    // By value: a resumed task may destroy the Completion that woke it.
    static void Wake(std::shared_ptr<State> state) {
        while (!state->waiters.empty()) {
            const auto waiter = state->waiters.front();
            state->waiters.erase(state->waiters.begin());
            waiter.resume();
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};
