#pragma once

#include "foundation/ui/BackManager.h"

/// The place on the back stack of a page that can also close in other ways. Withdrawing it then keeps the next press
/// of the back key from being spent on a page that is gone.
class BackEntry {
public:
    void Push(Action action) {
        Withdraw();
        auto shared = std::make_shared<Action>(std::move(action));
        _action = shared;
        BackManager::Instance()->AddBack([shared] { (*shared)(); });
        _depth = BackManager::Instance()->ActionCount();
    }

    /// Does nothing unless the entry is the newest on the stack.
    void Withdraw() const {
        if (!_action.expired() && BackManager::Instance()->ActionCount() == _depth)
            BackManager::Instance()->RemoveLastBack();
    }

private:
    std::weak_ptr<Action> _action;
    int _depth = 0;
};
