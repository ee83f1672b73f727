#include "accounts/pages/phone/NumberEntryPage.h"

#include "accounts/pages/phone/CodeEntryPage.h"

namespace Tessaron::UI {

namespace {

constexpr int NumberLength = 11;
constexpr auto MobilePrefix = "09";

} // namespace

void NumberEntryPage::OnCreated() {
    EntryPage::OnCreated();
    inputField->SetCharacterLimit(NumberLength);
}

void NumberEntryPage::Accept() {
    const QString number = inputField->GetText();
    if (number.size() == NumberLength && number.startsWith(MobilePrefix))
        Submit(RequestCode(number));
    else
        ShowError(InvalidNumberKey);
}

void NumberEntryPage::GoNextPage(CodeEntryPage* codePage, const QString& number) {
    CodeEntryPage::SetPhoneNumber(number);
    CodeEntryPage::UpdateTimer();
    Hide();
    codePage->Show();
}

} // namespace Tessaron::UI
