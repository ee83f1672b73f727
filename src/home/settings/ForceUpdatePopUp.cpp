/*
 * Wires the two buttons of the update notice: one opens the store link, the other asks the support
 * desk for help.
 */
#include "home/settings/ForceUpdatePopUp.h"

#include "foundation/ui/SupportDesk.h"
#include "platform/Device.h"
#include "shop/payment/StoreVariables.h"

namespace Tessaron::UI {

void ForceUpdatePopUp::OnCreated() {
    PageManager::OnCreated();
    Bind(mYesBtn, [] { Platform::Device::Get().OpenUrl(StoreVariables::Instance()->GetStoreLink()); });
    Bind(mSendLogBtn, [] { SupportDesk::Get().AskForHelp(); });
}

} // namespace Tessaron::UI
