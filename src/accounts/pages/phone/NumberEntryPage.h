#pragma once

#include "accounts/pages/phone/EntryPage.h"

namespace Tessaron::UI {

class CodeEntryPage;

/// Takes a phone number and has a one-time code sent to it.
class NumberEntryPage : public Tessaron::UI::EntryPage {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    static constexpr auto InvalidNumberKey = "ERROR_USER_INVALID_PHONE_NUMMBER";

    void OnCreated() override;

    virtual Task<> RequestCode(QString number) = 0;
    /// Once the code is on its way: starts the resend lock and opens the code page.
    void GoNextPage(CodeEntryPage* codePage, const QString& number);

private:
    void Accept() override;
};

} // namespace Tessaron::UI
