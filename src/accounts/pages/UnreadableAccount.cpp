#include "accounts/pages/UnreadableAccount.h"

#include "accounts/identity/UserRegistrationService.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/LoadingPopUp.h"
#include "foundation/ui/UIManager.h"
#include "platform/UnreadableStorage.h"
#include "platform/core/Completion.h"

namespace Tessaron::UI::UnreadableAccount {

namespace {

using Platform::UnreadableStorage;
using Service::Profile::UserRegistrationService;

constexpr int QuestionSize = 50;

/// Preferences cut short that name an account lose nothing while the identity opens where it lives now.
bool HoldsAnAccount(const UnreadableStorage& traces) {
    return !traces.IsEmpty() && traces.MayHold(UserRegistrationService::AccountKeys()) &&
           !UserRegistrationService::HasStoredIdentity();
}

/// True to try again, false to go on as a new player.
Task<bool> AskToTryAgain() {
    PopUpController* dialog = UIManager::Instance()->popUp;
    const Completion<bool> answer;
    // The dialog lies above the busy overlay, so it goes at once or it could be answered twice.
    const auto answerWith = [dialog, answer](bool again) {
        return [dialog, answer, again] {
            dialog->Hide();
            answer.Resolve(again);
        };
    };
    dialog->Show(Localize("MESSAGE_ACCOUNT_UNREADABLE"), answerWith(true), answerWith(false),
                 Localize("TITLE_COMMON_RETRY"), Localize("TITLE_ACCOUNT_START_AFRESH"), QuestionSize);
    co_return co_await answer.Wait();
}

} // namespace

Task<> Settle() {
    auto& traces = UnreadableStorage::Get();
    while (HoldsAnAccount(traces)) {
        Log::Warning("An earlier account on this device cannot be read; the player is asked");
        if (!co_await AskToTryAgain())
            break;
        const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
        if (co_await traces.TryAgain())
            Log::Information("The earlier account can be read again");
    }
    if (!traces.IsEmpty())
        co_await traces.SetAside();
}

} // namespace Tessaron::UI::UnreadableAccount
