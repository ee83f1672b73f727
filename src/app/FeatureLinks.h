#pragma once

#include "foundation/ui/HubLinks.h"
#include "foundation/ui/SupportDesk.h"

namespace Tessaron {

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

class LiveSupportDesk : public SupportDesk {
public:
    void SendLog() override;
    void OpenChat() override;
};

} // namespace Tessaron
