#include "accounts/pages/phone/OneTimePasswordInput.h"

#include "accounts/identity/UserRegistrationService.h"
#include "accounts/pages/CreateOrRestoreUserPopUp.h"
#include "platform/Preferences.h"
#include "platform/scene/Scenes.h"

using Tessaron::Service::Profile::UserRegistrationService;

namespace Tessaron::UI {

Task<> OneTimePasswordInput::Confirm(QString number, QString code) {
    try {
        co_await UserRegistrationService::Instance()->RestoreUser(number, code);
        Platform::Preferences::Get().SetInt("TUTORIAL", 1);
        Scenes::Get().Load("Main");
    } catch (const std::exception&) {
        RefuseCode();
    }
}

void OneTimePasswordInput::BackToPhoneNumber() {
    LeaveFor([] { CreateOrRestoreUserPopUp::Instance()->phoneNumberInput->Show(); });
}

} // namespace Tessaron::UI
