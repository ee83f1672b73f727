#pragma once

#include "accounts/pages/phone/NumberEntryPage.h"

namespace Tessaron::UI {

/// Asks a returning player, on a device without an account, for the number of theirs.
class PhoneNumberInput : public Tessaron::UI::NumberEntryPage {
    Q_OBJECT
    QML_ELEMENT

private:
    Task<> RequestCode(QString number) override;
    void GoBack() override { LeaveForStart(); }
};

} // namespace Tessaron::UI
