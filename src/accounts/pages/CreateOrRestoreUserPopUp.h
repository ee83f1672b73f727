#pragma once

#include "accounts/pages/phone/OneTimePasswordInput.h"
#include "accounts/pages/phone/PhoneNumberInput.h"
#include "foundation/core/SceneSingleton.h"

namespace Tessaron::UI {

/// The first page on a device without an account: start as a new player, or bring an account over by phone number.
class CreateOrRestoreUserPopUp : public PageManager, public SceneSingleton<CreateOrRestoreUserPopUp> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tessaron::UI::PhoneNumberInput, phoneNumberInput)
    SCENE_REF(Tessaron::UI::OneTimePasswordInput, otpInput)
    SCENE_REF(Button, newUserBtn)
    SCENE_REF(Button, oldUserBtn)

    void Show() override;

private:
    void OnCreated() override;
    Task<> CreateNewUser();
    void RestoreUser();
};

} // namespace Tessaron::UI
