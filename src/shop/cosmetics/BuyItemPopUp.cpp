/*
 * Presents one item with its terms and passes the click on the buy button to the caller's action.
 * The three show methods share a path: Open brings up the page with the right holder, the method
 * fills in the picture or phrase, and ShowTerms writes the texts and binds the button. The page is
 * shared by all kinds of item, so each opening must replace what the last one set. It does not
 * close itself after a purchase; the caller does that through Hide.
 */
#include "shop/cosmetics/BuyItemPopUp.h"

#include "accounts/profile/Profile.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/EmojiAnimation.h"

namespace Tessaron::UI {

void BuyItemPopUp::OnCreated() {
    PageManager::OnCreated();
    backBtn->onClick.Set(this, [this] { Hide(); });
}

void BuyItemPopUp::AvatarShow(PurchaseType type, const CosmeticRef& avatar, Action buy, int price) {
    Open(mAvatarHolder);
    mAvatarImg->SetSprite(avatar->spr);
    ShowTerms(type, *avatar, "TITLE_COMMON_AVATAR", std::move(buy), price);
}

void BuyItemPopUp::EmojiShow(PurchaseType type, const CosmeticRef& emoji, Action buy, int price) {
    Open(mEmojiHolder);
    // Both animations would draw into emojiImg, so the former one ends before the new one starts.
    _frames.Stop();
    _frames = Run(PlayEmojiFrames(emojiImg, emoji));
    ShowTerms(type, *emoji, "TITLE_COMMON_EMOJI", std::move(buy), price);
}

void BuyItemPopUp::ChatShow(PurchaseType type, const CosmeticRef& phrase, Action buy, int price) {
    Open(mChatHolder);
    chatTxt->SetText(phrase->message);
    ShowTerms(type, *phrase, "TITLE_COMMON_CHAT", std::move(buy), price);
}

// Callers may hide the page when it is already closed; the check then spares them a second click
// sound and a needless withdrawal of the back entry.
void BuyItemPopUp::Hide() {
    if (!IsOpen())
        return;
    _back.Withdraw();
    PageManager::Hide();
    PlayClick();
}

QString BuyItemPopUp::GetTitle(PurchaseType type) {
    return Localize(type == PurchaseType::XP_LEVEL ? "TITLE_COMMON_LEVEL" : "TITLE_UI_BUY");
}

// A hide still under way is finished before the page is shown again. The back entry pushed here is
// withdrawn in Hide, so the two must stay paired. Holders are compared by pointer, which leaves
// just the given one visible.
void BuyItemPopUp::Open(const Node* holder) {
    FinishHiding();
    Show();
    _back.Push([this] { Hide(); });
    for (Node* each : {mAvatarHolder, mEmojiHolder, mChatHolder})
        each->SetActive(each == holder);
}

void BuyItemPopUp::ShowTerms(PurchaseType type, const Cosmetic& item, const QString& kindKey, Action buy, int price) {
    const QString kind = Localize(kindKey);
    ShowPrice(type, item, price);
    if (type == PurchaseType::XP_LEVEL) {
        // A level lock cannot be bought off, and the button may still hold the purchase of the
        // item shown before; the buy action passed in is dropped.
        mBuyBtn->onClick.Clear();
        mTitleTxt->SetText(kind + GetTitle(type) + TextOf(item.unlockLevel));
        mMessageTxt->SetText(LocalizePositional("MESSAGE_PROFILE_UNLOCK_ITEM", {kind, TextOf(item.unlockLevel)}));
    } else {
        mBuyBtn->onClick.Set(this, std::move(buy));
        mTitleTxt->SetText(GetTitle(type));
        mMessageTxt->SetText(LocalizePositional("MESSAGE_PROFILE_BUY_ITEM", {kind}));
    }
}

// Both price texts are filled, but only the one for the type is visible; for XP_LEVEL neither is.
// Red marks a coin price the player cannot pay at the time of opening: it is not updated while the
// page is open, and it does not disable the button.
void BuyItemPopUp::ShowPrice(PurchaseType type, const Cosmetic& item, int price) const {
    const UISettings* look = UIManager::Instance()->UiSetting;
    mPriceTxt->SetActive(type == PurchaseType::COIN);
    mPriceTxt->SetText(Helpers::StringHelper::MoneyFormat(price));
    mPriceTxt->SetColor(Profile::Instance()->CanBuy(price) ? look->mWhiteColor : look->mRedColor);
    mBuyLogoImg->SetActive(type == PurchaseType::COIN);
    mBuyLogoImg->SetSprite(look->Coin);

    mMoneyTxt->SetActive(type == PurchaseType::MONEY);
    mMoneyTxt->SetText(
        LocalizePositional("TITLE_PROFILE_MONEY_PRICE", {Helpers::StringHelper::MoneyFormat(price), item.title}));
}

} // namespace Tessaron::UI
