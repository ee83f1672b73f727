/*
 * Fills the header from the stored profile and opens the pages that edit it. Init connects the
 * buttons to static handlers that work on the shared UIManager pages, and Refresh copies the
 * current profile into the texts and the avatar.
 */
#include "home/profile/AccountHeader.h"

#include "accounts/pages/CodePopUp.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "server/config/GameConfigs.h"

namespace Tessaron::UI {

namespace {

void Open(PageManager* page) {
    page->FinishHiding();
    page->Show();
}

} // namespace

void AccountHeader::Init() {
    mRegisterBtn->onClick.Set(this, RegisterPopUp);
    mEditNameBtn->onClick.Set(this, EditNamePopUp);
    mEditAvatarBtn->onClick.Set(this, AvatarPopUp);
    mEditAvatarBtn1->onClick.Set(this, AvatarPopUp);
}

void AccountHeader::Refresh() const {
    const auto* profile = Service::Profile::ProfileService::Instance();
    const QString phone = profile->GetPhoneNumber();
    nameInput->SetText(profile->GetDisplayName());
    // The two panels exclude each other. A known number shows the first, no number shows the
    // second if IsIran holds, and otherwise both stay hidden.
    mobilePnl->SetActive(!phone.isEmpty());
    registerPnl->SetActive(phone.isEmpty() && GameConfigs::IsIran());
    mobileTxt->SetText(phone);
    mInviteFriendId->SetText(profile->UserId());
    mAvatarImg->SetSprite(AvatarsRefrence::Instance()->GetAvatars(profile->GetAvatarName()));
}

void AccountHeader::RegisterPopUp() {
    PlayClick();
    const auto* hub = UIManager::Instance();
    // Registration replaces the main menu, whereas the name and avatar pages open without hiding
    // it.
    hub->mainMenuPage.base->Hide();
    Open(CodePopUp::CanEditNumber() ? hub->PhoneNumberPopUp.base : hub->CodePopUp.base);
}

// Goes straight to the phone number page, without the click sound or the CanEditNumber check of
// RegisterPopUp.
void AccountHeader::ForceRegister() {
    UIManager::Instance()->mainMenuPage.base->Hide();
    Open(UIManager::Instance()->PhoneNumberPopUp.base);
}

void AccountHeader::EditNamePopUp() {
    PlayClick();
    Open(UIManager::Instance()->RenamePopUp.base);
}

void AccountHeader::AvatarPopUp() {
    Open(UIManager::Instance()->AvatarsPopUp.base);
    PlayClick();
}

} // namespace Tessaron::UI
