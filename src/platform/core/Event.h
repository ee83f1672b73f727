#pragma once

#include "platform/core/Scope.h"

#include <vector>

/// Names one handler of an Event.
enum class HandlerId : quint64 { None };

/// A list of handlers, each tied to the scope that owns it. Handlers may change the list, or destroy it, while it is
/// being raised.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    HandlerId Add(Scope* owner, Handler handler) {
        std::erase_if(_entries, [](const Entry& entry) { return entry.alive.expired(); });
        const auto id = HandlerId{++_lastId};
        _entries.push_back({id, owner, owner->Token(), std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    /// Makes this the only handler.
    HandlerId Set(Scope* owner, Handler handler) {
        Clear();
        return Add(owner, std::move(handler));
    }

    void Remove(HandlerId id) {
        std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; });
    }

    void Remove(const Scope* owner) {
        std::erase_if(_entries, [owner](const Entry& entry) { return entry.owner == owner; });
    }

    void Clear() { _entries.clear(); }

    /// Runs the handlers that are there now. One that fails is reported and does not keep the others from running.
    void Raise(Arguments... arguments) const {
        for (const Entry& entry : std::vector<Entry>(_entries)) {
            if (!entry.alive.expired())
                Unobserved::Catch([&] { (*entry.handler)(arguments...); });
        }
    }

private:
    struct Entry {
        HandlerId id;
        const Scope* owner;
        std::weak_ptr<const void> alive;
        std::shared_ptr<Handler> handler;
    };

    std::vector<Entry> _entries;
    quint64 _lastId = 0;
};
