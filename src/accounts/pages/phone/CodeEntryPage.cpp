#include "accounts/pages/phone/CodeEntryPage.h"

#include "accounts/identity/UserRegistrationService.h"
#include "foundation/core/Wait.h"
#include "foundation/text/TimeHelper.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/ProtectedStorage.h"

using Platform::Clock;
using Platform::Preferences;
using Tessaron::Service::Profile::UserRegistrationService;

namespace Tessaron::UI {

namespace {

constexpr auto TimerKEY = "TimerKEY";
constexpr auto WrongCodeKey = "ERROR_USER_OTP_FAILED";
constexpr int CodeLength = 4;
constexpr qint64 LockMilliseconds = 120'000;

QString StoredNumber() {
    return UserRegistrationService::IdentityStorage().GetString(UserRegistrationService::PhoneNumberKey);
}

qint64 MillisecondsLocked() {
    const auto sentAt = QDateTime::fromString(Preferences::Get().GetString(TimerKEY), Qt::ISODateWithMs);
    const qint64 passed = sentAt.msecsTo(Clock::Get().Now());
    return sentAt.isValid() && passed >= 0 ? LockMilliseconds - passed : 0;
}

} // namespace

bool CodeEntryPage::CanEditNumber() {
    return MillisecondsLocked() <= 0;
}

void CodeEntryPage::SetPhoneNumber(const QString& number) {
    UserRegistrationService::IdentityStorage().SetString(UserRegistrationService::PhoneNumberKey, number);
}

void CodeEntryPage::UpdateTimer() {
    Preferences::Get().SetString(TimerKEY, Clock::Get().Now().toString(Qt::ISODateWithMs));
}

void CodeEntryPage::OnCreated() {
    EntryPage::OnCreated();
    inputField->SetCharacterLimit(CodeLength);
}

void CodeEntryPage::Show() {
    EntryPage::Show();
    phoneNumberTxt->SetText(StoredNumber());
    mTimerTxt->SetActive(!CanEditNumber());
    _countdown.Stop();
    if (!CanEditNumber())
        _countdown = Run(CountDown());
}

void CodeEntryPage::Hide() {
    _countdown.Stop();
    EntryPage::Hide();
}

void CodeEntryPage::Accept() {
    if (const QString code = inputField->GetText(); code.size() == CodeLength)
        Submit(Confirm(StoredNumber(), code));
    else
        ShowError(WrongCodeKey);
}

void CodeEntryPage::RefuseCode() const {
    ShowError(WrongCodeKey);
    inputField->SetText({});
    inputField->Select();
}

Task<> CodeEntryPage::CountDown() {
    while (!CanEditNumber() || IsBusy()) {
        mTimerTxt->SetText(Helpers::TimeHelper::GetTimeStyle((MillisecondsLocked() - 1) / 1000));
        co_await Wait::OneSecondRealTime();
    }
    BackToPhoneNumber();
}

} // namespace Tessaron::UI
