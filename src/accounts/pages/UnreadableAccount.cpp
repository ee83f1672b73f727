#include "accounts/pages/UnreadableAccount.h"

#include "accounts/identity/UserRegistrationService.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/LoadingPopUp.h"
#include "foundation/ui/UIManager.h"
#include "platform/UnreadableStorage.h"
#include "platform/core/Completion.h"

namespace Tessaron::UI::UnreadableAccount {

namespace {

using Platform::UnreadableCause;
using Platform::UnreadableStorage;
using Service::Profile::UserRegistrationService;

constexpr int QuestionSize = 50;
/// As the captions of the two answers.
constexpr int AnswerSize = 52;

QString MessageFor(UnreadableCause cause) {
    switch (cause) {
    case UnreadableCause::KeyStoreUnavailable:
        return "MESSAGE_ACCOUNT_UNREADABLE_KEY_STORE";
    case UnreadableCause::KeyMissing:
        return "MESSAGE_ACCOUNT_UNREADABLE_KEY_MISSING";
    case UnreadableCause::KeyUnreadable:
        return "MESSAGE_ACCOUNT_UNREADABLE_KEY_DAMAGED";
    case UnreadableCause::None:
    case UnreadableCause::Damaged:
        break;
    }
    return "MESSAGE_ACCOUNT_UNREADABLE_DAMAGED";
}

/// Preferences cut short that name an account lose nothing while the identity opens where it lives now.
bool HoldsAnAccount(const UnreadableStorage& traces) {
    return !traces.IsEmpty() && traces.MayHold(UserRegistrationService::AccountKeys()) &&
           !UserRegistrationService::HasStoredIdentity();
}

/// True to try again, false to go on as a new player. Trying again is offered only where it can help: a key store
/// may be unlocked meanwhile, but a key that is gone or damaged data stay so until the player mends them.
Task<bool> AskToTryAgain(UnreadableCause cause) {
    PopUpController* dialog = UIManager::Instance()->popUp;
    const Completion<bool> answer;
    // The dialog lies above the busy overlay, so it goes at once or it could be answered twice.
    const auto answerWith = [dialog, answer](bool again) {
        return [dialog, answer, again] {
            dialog->Hide();
            answer.Resolve(again);
        };
    };
    const QString message = Localize(MessageFor(cause));
    if (cause == UnreadableCause::KeyStoreUnavailable)
        dialog->Show(message, answerWith(true), answerWith(false), Localize("TITLE_COMMON_RETRY"),
                     Localize("TITLE_ACCOUNT_START_AFRESH"), QuestionSize);
    else
        dialog->Show(message, answerWith(false), Localize("TITLE_ACCOUNT_START_AFRESH"), QuestionSize, AnswerSize,
                     false);
    co_return co_await answer.Wait();
}

} // namespace

Task<> Settle() {
    auto& traces = UnreadableStorage::Get();
    while (HoldsAnAccount(traces)) {
        Log::Warning("An earlier account on this device cannot be read; the player is asked {Question}",
                     MessageFor(traces.Cause()));
        if (!co_await AskToTryAgain(traces.Cause()))
            break;
        const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
        if (co_await traces.TryAgain())
            Log::Information("The earlier account can be read again");
    }
    if (!traces.IsEmpty())
        co_await traces.SetAside();
}

} // namespace Tessaron::UI::UnreadableAccount
