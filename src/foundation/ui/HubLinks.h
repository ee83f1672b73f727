#pragma once

#include "platform/core/Scope.h"
#include "platform/core/Service.h"

namespace Tessaron::UI {

class UIManager;

/// What the main hub needs from the features above it.
class HubLinks : public ::Service<HubLinks> {
public:
    /// Gives a new hub its catalogues and footer, and subscribes it to the errors of advertisements.
    virtual void Connect(UIManager& hub) = 0;

    virtual void InitMainMenu() = 0;
    virtual void UpdateMainMenu() = 0;
    virtual void ShowMenuWithoutChangingTab() = 0;
    virtual bool IsHomeGettingStoreItems() const = 0;

    /// The action runs once, at the next tap on that footer button.
    virtual void OnNextFriendsTap(Action action) = 0;
    virtual void OnNextProfileTap(Action action) = 0;
    virtual void ShowShareHint() = 0;

    /// Whether the player's chat panel, the exit question or the connection text covers the board.
    virtual bool IsBoardCovered() const = 0;
};

} // namespace Tessaron::UI
