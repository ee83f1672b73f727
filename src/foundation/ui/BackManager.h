#pragma once

#include "platform/core/Scope.h"

#include <vector>

/// The back key: a stack of closing actions, one stack per scene. Pages push theirs when they open.
class BackManager : public Scope {
public:
    static BackManager* Instance();

    BackManager();

    void AddBack(Action action) { actions.push_back(std::move(action)); }
    void RemoveLastBack();
    void ReplaceLastBack(Action action);
    void RemoveAllBacks() { actions.clear(); }

    bool HaveAction() const { return !actions.empty(); }
    int ActionCount() const { return static_cast<int>(actions.size()); }

    /// Runs the newest action; with none, outside a match, asks whether to leave the app.
    void ApplyBack();
    void ApplyBackAll();

private:
    std::vector<Action> actions;
};
