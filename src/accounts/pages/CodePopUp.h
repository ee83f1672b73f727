#pragma once

#include "accounts/pages/phone/CodeEntryPage.h"

namespace Tessaron::UI {

enum class CodeType { Register, Restore };

/// Confirms a number for the signed-in account, or moves this device to the account that already holds it.
class CodePopUp : public Tessaron::UI::CodeEntryPage {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Warns that the code will replace this device's account.
    SCENE_REF(Node, restoreNotice)

    static void SetCodeType(CodeType codeType);

    void Show() override;

private:
    Task<> Confirm(QString number, QString code) override;
    Task<> RegisterPhoneNumber(QString number, QString code);
    Task<> Restore(QString number, QString code);
    void FailedAction() const;

    void BackToPhoneNumber() override;
    void LeaveFlow() override { LeaveForMenu(false); }
};

} // namespace Tessaron::UI
