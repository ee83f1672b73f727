#pragma once

#include "platform/core/Task.h"

#include <memory>

using Action = std::function<void()>;

struct ScopeState;

/// A handle to a task that a Scope runs. Dropping the handle leaves the task running.
class Routine {
public:
    Routine() = default;

    bool IsRunning() const;
    /// A task that stops itself goes on to its next co_await and ends there.
    void Stop() const;

private:
    friend class Scope;
    Routine(std::weak_ptr<ScopeState> scope, quint64 id) : _scope(std::move(scope)), _id(id) {}

    std::weak_ptr<ScopeState> _scope;
    quint64 _id = 0;
};

/// The owner of tasks and callbacks. When it ends, its tasks are destroyed where they wait and its callbacks fall
/// silent, so neither can reach an object that is gone. Derive from it, or hold one as the last member.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { EndScope(); }

    /// Takes over a task that nobody awaits. Its error, if any, is reported as unobserved.
    Routine Run(Task<> task);

    template <class T>
    Routine Run(Task<T> task) {
        return Run(Discard(std::move(task)));
    }

    /// Wraps a callback so that it does nothing once this scope has ended.
    template <class Callback>
    auto Guard(Callback callback) {
        return [alive = Token(), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Expires when this scope ends.
    std::weak_ptr<const void> Token();

    void StopRoutines();
    /// Stops the tasks and silences the callbacks given so far; the scope can be used again.
    void EndScope();

private:
    template <class T>
    static Task<> Discard(Task<T> task) {
        co_await task;
    }

    const std::shared_ptr<ScopeState>& State();

    std::shared_ptr<ScopeState> _state;
};
