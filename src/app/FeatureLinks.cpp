#include "app/FeatureLinks.h"

#include "accounts/profile/Profile.h"

namespace Tessaron {

void FeatureLinks::Connect(UI::UIManager&) {}

void FeatureLinks::InitMainMenu() {}

void FeatureLinks::UpdateMainMenu() {}

void FeatureLinks::ShowMenuWithoutChangingTab() {}

bool FeatureLinks::IsHomeGettingStoreItems() const {
    return false;
}

void FeatureLinks::OnNextFriendsTap(Action) {}

void FeatureLinks::OnNextProfileTap(Action) {}

void FeatureLinks::ShowShareHint() {}

bool FeatureLinks::IsBoardCovered() const {
    return false;
}

void LiveSupportDesk::SendLog() {
    Profile::Instance()->SendLog();
}

void LiveSupportDesk::OpenChat() {}

} // namespace Tessaron
