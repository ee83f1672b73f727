#include "platform/core/Lifetime.h"

namespace {

void RunNewest(std::vector<Action>& actions) {
    const Action action = std::move(actions.back());
    actions.pop_back();
    action();
}

} // namespace

Lifetime& Lifetime::Scene() {
    static Lifetime scene;
    return scene;
}

Lifetime& Lifetime::Process() {
    static Lifetime process;
    return process;
}

void Lifetime::Stop() {
    do {
        while (!_stops.empty())
            RunNewest(_stops);
        EndScope();
    } while (!_stops.empty());
}

void Lifetime::End() {
    // Destructors may bring new objects to life, so stop again after each one.
    for (Stop(); !_destroyers.empty(); Stop())
        RunNewest(_destroyers);
}
