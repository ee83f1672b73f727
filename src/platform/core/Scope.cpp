/*
 * Keeps each unawaited task in a map under a fresh id until it finishes, is stopped or its scope
 * ends. Routines hold only a weak pointer and an id, so a late call on one finds nothing and does
 * nothing.
 */
#include "platform/core/Scope.h"

#include <map>

struct ScopeState {
    std::map<quint64, Task<>> tasks;
    quint64 lastId = 0;
};

namespace {

void ReportFailure(Task<>& finished) {
    Unobserved::Catch([&] { finished.Result(); });
}

// Each task leaves the map before it is destroyed, because its destructors may start or stop others.
void StopAll(ScopeState& state) {
    while (!state.tasks.empty())
        state.tasks.extract(state.tasks.begin());
}

} // namespace

bool Routine::IsRunning() const {
    const auto scope = _scope.lock();
    return scope && scope->tasks.contains(_id);
}

void Routine::Stop() const {
    if (const auto scope = _scope.lock())
        scope->tasks.extract(_id);
}

Routine Scope::Run(Task<> task) {
    if (task.IsDone()) {
        ReportFailure(task);
        return {};
    }
    ScopeState* state = State().get();
    const quint64 id = ++state->lastId;
    // Captures a plain pointer, since a shared one would make the state own itself through its
    // tasks.
    task._frame.promise().onFinished = [state, id] { ReportFailure(state->tasks.extract(id).mapped()); };
    state->tasks.emplace(id, std::move(task));
    return {_state, id};
}

std::weak_ptr<const void> Scope::Token() {
    return State();
}

void Scope::StopRoutines() {
    // The copy keeps the state alive should a task's destructor end the scope.
    if (const auto state = _state)
        StopAll(*state);
}

void Scope::EndScope() {
    // Loops because a destructor may start a task, which creates a new state.
    while (const auto state = std::exchange(_state, nullptr))
        StopAll(*state);
}

const std::shared_ptr<ScopeState>& Scope::State() {
    if (!_state)
        _state = std::make_shared<ScopeState>();
    return _state;
}
