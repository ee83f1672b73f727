/*
 * Sends an entered code down one of two paths, chosen by a type kept in the preferences.
 * PhoneNumberPopUp must set that type before it opens this page, because both showing and
 * confirming read it. Registering keeps the current account and returns to the menu, while
 * restoring replaces the stored identity and reloads the scenes.
 */
#include "accounts/pages/CodePopUp.h"

#include "accounts/identity/UserRegistrationService.h"
#include "accounts/pages/PhoneNumberPopUp.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/ui/UIManager.h"
#include "platform/Preferences.h"
#include "platform/scene/Scenes.h"

using Platform::Preferences;
using Tessaron::Server::Analytics;
using Tessaron::Service::Profile::ProfileService;
using Tessaron::Service::Profile::UserRegistrationService;

namespace Tessaron::UI {

namespace {

constexpr auto CodeTypeKey = "CodeTypeKey";

bool IsRestoring() {
    return Preferences::Get().GetInt(CodeTypeKey) == static_cast<int>(CodeType::Restore);
}

void Report(bool success) {
    AnalyticsManager::Instance()->SendEvent(Analytics::SubmitPhoneNumber, {{Analytics::Success, TextOf(success)}});
}

} // namespace

// Stored as a number: Register is 0 and Restore is 1. Reordering the enum would turn the meaning
// of an already saved value around.
void CodePopUp::SetCodeType(CodeType codeType) {
    Preferences::Get().SetInt(CodeTypeKey, static_cast<int>(codeType));
}

// The same page serves both types, so the notice is set at each showing and not left as the last
// visit had it.
void CodePopUp::Show() {
    CodeEntryPage::Show();
    restoreNotice->SetActive(IsRestoring());
}

Task<> CodePopUp::Confirm(QString number, QString code) {
    return IsRestoring() ? Restore(number, code) : RegisterPhoneNumber(number, code);
}

Task<> CodePopUp::RegisterPhoneNumber(QString number, QString code) {
    try {
        co_await UserRegistrationService::Instance()->VerifyPhoneNumber(number, code);
        // Follows the verification, so that the menu opens with user data fetched after the number
        // was confirmed.
        co_await ProfileService::Instance()->ReloadCurrentUserData();
        Report(true);
        LeaveForMenu(false);
    } catch (const std::exception& error) {
        Log::Error("The code entered for registration is incorrect , {Error}", error);
        FailedAction();
    }
}

Task<> CodePopUp::Restore(QString number, QString code) {
    try {
        // Saving the restored identity also deletes the stored tokens, so what remains of the old
        // account is what the running services hold in memory.
        co_await UserRegistrationService::Instance()->RestoreUser(number, code);
        Report(true);
        // At once: every service still acts for the previous account, whose tokens must not be stored again.
        Scenes::Get().Reload();
    } catch (const std::exception& error) {
        Log::Error("The code entered for restore user is incorrect , {Error}", error);
        FailedAction();
    }
}

void CodePopUp::FailedAction() const {
    RefuseCode();
    Report(false);
}

void CodePopUp::BackToPhoneNumber() {
    LeaveFor([] { UIManager::Instance()->PhoneNumberPopUp->Show(); });
}

} // namespace Tessaron::UI
