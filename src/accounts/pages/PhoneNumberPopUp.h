#pragma once

#include "accounts/pages/phone/NumberEntryPage.h"

namespace Tessaron::UI {

/// Registers a number for the signed-in account. A number that another account holds leads to restoring that one.
class PhoneNumberPopUp : public Tessaron::UI::NumberEntryPage {
    Q_OBJECT
    QML_ELEMENT

private:
    Task<> RequestCode(QString number) override;
    void GoBack() override { LeaveForMenu(true); }
};

} // namespace Tessaron::UI
