/*
 * Runs the scene's back key on a stack of actions, newest first. A key press and a page's back
 * button both end in ApplyBack, which takes one action off or, with none left outside a match,
 * opens the exit question.
 */
#include "foundation/ui/BackManager.h"

#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "platform/Device.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Input.h"

using Tessaron::UI::PopUpController;
using Tessaron::UI::UIManager;

namespace {

constexpr int ExitQuestionSize = 50;

void AskToLeave(PopUpController* dialog) {
    // An open dialog may be the only way on, such as the retry of a failed start, so it is not replaced.
    if (dialog->IsOpen())
        return;
    dialog->Show(
        Localize("MESSAGE_UI_EXIT_CONFIRMATION"), [dialog] { dialog->Hide(); }, [] { Platform::Device::Get().Quit(); },
        Localize("TITLE_COMMON_CONTINUE"), Localize("TITLE_UI_EXIT"), ExitQuestionSize);
}

} // namespace

BackManager* BackManager::Instance() {
    return &PerScene<BackManager>();
}

BackManager::BackManager() {
    Input* input = Input::Find();
    if (!input)
        return;
    // This check covers the key alone; a direct call of ApplyBack still works while the result
    // shows.
    input->onBack.Add(this, [this] {
        if (const auto* hub = UIManager::Instance(); hub && !hub->ResultPopUp.IsShowing())
            ApplyBack();
    });
}

void BackManager::RemoveLastBack() {
    if (HaveAction())
        actions.pop_back();
}

void BackManager::ReplaceLastBack(Action action) {
    RemoveLastBack();
    AddBack(std::move(action));
}

void BackManager::ApplyBack() {
    const auto* hub = UIManager::Instance();
    if (!hub || hub->matchMakingPopUp.IsShowing() || hub->WebViewPopUp.IsShowing())
        return;
    if (HaveAction()) {
        // Taken off the stack before it runs, so the action can push or remove entries itself. An
        // empty action still uses up the press.
        const Action action = std::move(actions.back());
        actions.pop_back();
        if (action)
            action();
    } else if (!hub->InMatch()) {
        AskToLeave(hub->popUp);
    }
}

void BackManager::ApplyBackAll() {
    for (int before = ActionCount(); before > 0; before = ActionCount()) {
        ApplyBack();
        // A blocking pop-up, or an action that pushes a new one, leaves the count as it was; going
        // on could loop forever.
        if (ActionCount() >= before)
            return;
    }
}
