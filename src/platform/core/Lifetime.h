#pragma once

#include "platform/core/Scope.h"

#include <memory>
#include <utility>
#include <vector>

/// The span of the active scene or of the running app: a scope that also owns objects.
/// Nothing else may hold mutable static state, which is what lets a test restart the app inside one process.
class Lifetime : public Scope {
public:
    static Lifetime& Scene();
    static Lifetime& Process();

    /// The first step of ending, while every object is still whole: stop tasks and callbacks here.
    void BeforeEnd(Action stop) { _stops.push_back(std::move(stop)); }
    /// The second step, newest first: destroy objects here.
    void AtEnd(Action destroy) { _destroyers.push_back(std::move(destroy)); }

    /// Ends the scope in `slot` and empties it when this lifetime ends. The slot may be refilled any number of times in
    /// between: the two steps are added once, with `watched` remembering that they are.
    template <class T>
    void Release(std::unique_ptr<T>& slot, bool& watched) {
        if (std::exchange(watched, true))
            return;
        BeforeEnd([&slot] {
            if (slot)
                slot->EndScope();
        });
        AtEnd([&slot, &watched] {
            watched = false;
            slot.reset();
        });
    }

    /// Steps still to run when this lifetime ends.
    std::size_t Pending() const { return _stops.size() + _destroyers.size(); }

    void Stop();
    /// Stops and destroys everything; the next scene or run starts afresh.
    void End();

    /// Makes the object in `slot` if it is not there, and empties the slot when this lifetime ends.
    template <class T>
    T& Keep(std::unique_ptr<T>& slot) {
        if (!slot) {
            slot = std::make_unique<T>();
            if constexpr (std::is_convertible_v<T*, Scope*>)
                BeforeEnd([object = slot.get()] { object->EndScope(); });
            AtEnd([&slot] { slot.reset(); });
        }
        return *slot;
    }

private:
    std::vector<Action> _stops;
    std::vector<Action> _destroyers;
};

/// The active scene's one T, made on first use.
template <class T>
T& PerScene() {
    static std::unique_ptr<T> slot;
    return Lifetime::Scene().Keep(slot);
}

/// The running app's one T, made on first use.
template <class T>
T& PerProcess() {
    static std::unique_ptr<T> slot;
    return Lifetime::Process().Keep(slot);
}
