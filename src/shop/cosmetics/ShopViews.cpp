/*
 * Gives the avatar, emoji and chat cells their own reactions to selection, use and purchase. The
 * base class decides which click is due and calls the overrides here; Select is reached only for
 * owned items. Selecting an avatar sends it to the server at once, while an emoji or phrase is
 * first highlighted and then goes to its preview through the use button. Confirm passes the
 * purchase on to the shared pop-up.
 */
#include "shop/cosmetics/ShopViews.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/UserProfileManager.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsPopUp.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiAnimation.h"
#include "home/menu/MainMenuPage.h"
#include "home/profile/ProfilePage.h"
#include "shop/cosmetics/BuyItemPopUp.h"

using Tessaron::UI::ProfilePage;
using Tessaron::UI::UIManager;

namespace Items::Store {

namespace {

constexpr auto UseInDeckKey = "MESSAGE_PROFILE_USE_IN_DECK";

// The code is taken by value because the coroutine outlives the call, and the cell may show
// another item by then.
Task<> UpdateAvatar(QString code) {
    const auto* hub = UIManager::Instance();
    const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
    try {
        // The profile is read back after the change, and the pages are refreshed from it. If
        // either call fails, the refresh is skipped and the avatar pop-up stays open.
        co_await Tessaron::Server::UserProfileManager::Instance()->UpdateAvatar(code);
        co_await Profile::Instance()->GetUserData();
    } catch (const std::exception& error) {
        Log::Error("Failed to update Avatar : " + code + " ,  message : " + MessageOf(error));
        co_return;
    }
    hub->mainMenuPage->UpdateProfilePage();
    hub->ProfilePage->UpdateAvatarPanel();
    hub->AvatarsPopUp->Hide();
    hub->mainMenuPage->UpdateData();
}

} // namespace

// The tick follows the avatar in use, compared without regard to case, and not the last click.
void AvatarShopView::AfterSetup() {
    const QString& current = AvatarsRefrence::Instance()->nowAvatarName;
    tickGo->SetActive(Helpers::StringHelper::CompareStringsIgnoreCase(storeItem->code, current));
}

void AvatarShopView::Select() {
    BaseShopView::Select();
    Run(UpdateAvatar(storeItem->code));
}

void AvatarShopView::Confirm(PurchaseType type, Action buy, int price) {
    UIManager::Instance()->BuyItemPopUp->AvatarShow(type, storeItem, std::move(buy), price);
}

void DeckShopView::ShowSelected(bool selected) const {
    backgroundImage->SetSprite(selected ? selectSpr : defaultSpr);
    useBtn->SetActive(selected);
}

// The old animation must end before the base class sets the new picture, or it would go on drawing
// the former emoji over it. ShowAnimation would also refuse to start while it runs.
BaseShopView* EmojiShopView::Setup(const CosmeticRef& item) {
    _frames.Stop();
    return DeckShopView::Setup(item);
}

void EmojiShopView::Select() {
    DeckShopView::Select();
    // The reset comes before ShowSelected, so that it cannot undo the highlight of the cell just
    // chosen.
    ProfilePage::Instance()->emoji->ResetEmojiItems();
    ShowAnimation();
    ShowSelected(true);
}

void EmojiShopView::Use() {
    ProfilePage::Instance()->emojiPreviewController->SetEmoji(Localize(UseInDeckKey), storeItem);
}

// A locked emoji still plays its animation, as a preview beside the message about the level.
void EmojiShopView::ShowInsufficientXpMessage(int level) {
    DeckShopView::ShowInsufficientXpMessage(level);
    ShowAnimation();
}

void EmojiShopView::Confirm(PurchaseType type, Action buy, int price) {
    UIManager::Instance()->BuyItemPopUp->EmojiShow(type, storeItem, std::move(buy), price);
}

// A click during the animation lets it play on instead of starting a second one on the same image.
void EmojiShopView::ShowAnimation() {
    if (!_frames.IsRunning())
        _frames = Run(PlayEmojiFrames(mainImage, storeItem));
}

// Same order as for an emoji: the others are reset first, then this cell is highlighted.
void ChatShopView::Select() {
    DeckShopView::Select();
    ProfilePage::Instance()->chat->ResetEmojiItems();
    ShowSelected(true);
}

void ChatShopView::Use() {
    ProfilePage::Instance()->chatPreviewController->SetChat(Localize(UseInDeckKey), storeItem);
}

void ChatShopView::Confirm(PurchaseType type, Action buy, int price) {
    UIManager::Instance()->BuyItemPopUp->ChatShow(type, storeItem, std::move(buy), price);
}

} // namespace Items::Store
