/*
 * Leads a device without an account to one of two ways in. A new player gets an account under a
 * loading overlay and goes on to the tutorial. A returning one goes to the phone number page, or
 * straight to the code page when the number cannot be edited.
 */
#include "accounts/pages/CreateOrRestoreUserPopUp.h"

#include "accounts/identity/UserRegistrationService.h"
#include "foundation/ui/UIManager.h"
#include "platform/scene/Scenes.h"

using Tessaron::Service::Profile::UserRegistrationService;

namespace Tessaron::UI {

void CreateOrRestoreUserPopUp::OnCreated() {
    PageManager::OnCreated();
    Bind(newUserBtn, [this] { Run(CreateNewUser()); });
    Bind(oldUserBtn, [this] { RestoreUser(); });
}

void CreateOrRestoreUserPopUp::Show() {
    // A quick way back from the next page would otherwise leave the screen empty.
    FinishHiding();
    PageManager::Show();
}

Task<> CreateOrRestoreUserPopUp::CreateNewUser() {
    // Keeps a second tap from sending another create request while the first is running.
    newUserBtn->SetInteractable(false);
    try {
        // Lives only inside the try block, so it is gone before the handler below shows its own
        // message.
        const auto overlay = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
        co_await UserRegistrationService::Instance()->CreateUser();
        Scenes::Get().Load("TUTORIAL");
    } catch (const std::exception& error) {
        UIManager::Instance()->UnavailableServer();
        Log::Error("Cant create user : {Error}", error);
    }
}

void CreateOrRestoreUserPopUp::RestoreUser() {
    Hide();
    if (OneTimePasswordInput::CanEditNumber())
        phoneNumberInput->Show();
    else
        otpInput->Show();
}

} // namespace Tessaron::UI
