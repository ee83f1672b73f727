#include "accounts/pages/phone/EntryPage.h"

#include "accounts/pages/CreateOrRestoreUserPopUp.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"

namespace Tessaron::UI {

void EntryPage::OnCreated() {
    PageManager::OnCreated();
    const auto accept = [this] {
        if (IsBusy() || IsHiding())
            return;
        PlayClick();
        Accept();
    };
    Bind(acceptBtn, accept);
    inputField->onSubmit.Add(this, accept);
}

void EntryPage::Show() {
    FinishHiding();
    PageManager::Show();
    inputField->SetText({});
    inputField->Select();
    errorTxt->SetActive(false);
    // Whatever the stack held would reopen the page that this one has replaced.
    BackManager::Instance()->RemoveAllBacks();
    ListenForBack();
}

void EntryPage::ListenForBack() {
    BackManager::Instance()->AddBack([this] { IsBusy() ? ListenForBack() : GoBack(); });
}

void EntryPage::Submit(Task<> request) {
    errorTxt->SetActive(false);
    _request = Run(Covered(std::move(request)));
}

Task<> EntryPage::Covered(Task<> request) {
    const auto overlay = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    co_await request;
}

void EntryPage::ShowError(const QString& key) const {
    errorTxt->SetText(Localize(key));
    errorTxt->SetActive(true);
}

void EntryPage::LeaveFor(Action showNext) {
    BackManager::Instance()->RemoveAllBacks();
    Hide();
    ActionScheduler::Instance()->CallAction(std::move(showNext), animationTime / 2, false);
}

void EntryPage::LeaveForStart() {
    LeaveFor([] { CreateOrRestoreUserPopUp::Instance()->Show(); });
}

void EntryPage::LeaveForMenu(bool onProfileTab) {
    LeaveFor([onProfileTab] {
        MainMenuPage* menu = UIManager::Instance()->mainMenuPage.get();
        menu->Show();
        menu->ShowProfile(onProfileTab);
    });
}

} // namespace Tessaron::UI
