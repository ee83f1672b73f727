#include "accounts/pages/WarningPopUp.h"

#include "foundation/text/Localize.h"
#include "platform/Clock.h"

namespace Tessaron::UI {

void WarningPopUp::OnCreated() {
    PageManager::OnCreated();
    Bind(mBtn, [this] { Hide(); });
}

void WarningPopUp::Show(const QString& reson, const QString& userId, const QString& newUserId) {
    Show();
    mResonTxt->SetText(Localize("MESSAGE_ACCOUNT_WARNING_REASON") + reson);
    mUserIdTxt->SetText(Localize("MESSAGE_ACCOUNT_WARNING_OLD_USER") + userId);
    mNewUserIdTxt->SetText(Localize("MESSAGE_ACCOUNT_WARNING_NEW_USER") + newUserId);
    mTimeTxt->SetText(QLocale().toString(Platform::Clock::Get().Now(), QLocale::ShortFormat));
}

} // namespace Tessaron::UI
