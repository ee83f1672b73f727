#pragma once

#include "foundation/ui/HubLinks.h"

namespace Tessaron {

/// The hub's way up to the main menu and the match.
class FeatureLinks : public UI::HubLinks {
public:
    void Connect(UI::UIManager& hub) override;
    void InitMainMenu() override;
    void UpdateMainMenu() override;
    void ShowMenuWithoutChangingTab() override;
    bool IsHomeGettingStoreItems() const override;
    void OnNextFriendsTap(Action action) override;
    void OnNextProfileTap(Action action) override;
    void ShowShareHint() override;
    bool IsBoardCovered() const override;
};

} // namespace Tessaron
