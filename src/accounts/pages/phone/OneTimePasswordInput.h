#pragma once

#include "accounts/pages/phone/CodeEntryPage.h"

namespace Tessaron::UI {

/// Restores a returning player's account on a device that has none, and starts the game with it.
class OneTimePasswordInput : public Tessaron::UI::CodeEntryPage {
    Q_OBJECT
    QML_ELEMENT

private:
    Task<> Confirm(QString number, QString code) override;
    void BackToPhoneNumber() override;
    void LeaveFlow() override { LeaveForStart(); }
};

} // namespace Tessaron::UI
