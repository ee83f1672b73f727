/*
 * Declares the confirmation page that catalogue cells open before a purchase. A caller picks the
 * show method for its kind of item and hands over the action to run on the buy button, along with
 * the price to display.
 */
#pragma once

#include "foundation/ui/BackEntry.h"
#include "foundation/ui/PageManager.h"
#include "home/cosmetics/Cosmetic.h"
#include "server/legacy/StoreItemPurchaseType.h"

namespace Tessaron::UI {

/// Shows an avatar, an emoji or a phrase with its price and asks before buying it.
class BuyItemPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using PurchaseType = Server::StoreItemPurchaseType;

    SCENE_REF(Text, mTitleTxt)
    SCENE_REF(Text, mMessageTxt)
    /// The price in coins, and the price in money.
    SCENE_REF(Text, mPriceTxt)
    SCENE_REF(Text, mMoneyTxt)
    SCENE_REF(Node, mAvatarHolder)
    SCENE_REF(Node, mChatHolder)
    SCENE_REF(Node, mEmojiHolder)
    SCENE_REF(Button, mBuyBtn)
    SCENE_REF(Image, mBuyLogoImg)
    SCENE_REF(Image, mAvatarImg)
    SCENE_REF(Image, emojiImg)
    SCENE_REF(Text, chatTxt)

    void AvatarShow(PurchaseType type, const CosmeticRef& avatar, Action buy, int price);
    // The action is bound to mBuyBtn, except for XP_LEVEL, where the button gets no handler. The
    // price is display only; what is charged is up to the action.
    void EmojiShow(PurchaseType type, const CosmeticRef& emoji, Action buy, int price);
    void ChatShow(PurchaseType type, const CosmeticRef& phrase, Action buy, int price);
    void Hide() override;

    static QString GetTitle(PurchaseType type);

private:
    void OnCreated() override;
    void Open(const Node* holder);
    void ShowTerms(PurchaseType type, const Cosmetic& item, const QString& kindKey, Action buy, int price);
    void ShowPrice(PurchaseType type, const Cosmetic& item, int price) const;

    // The running emoji animation, kept so that the next EmojiShow can stop it.
    Routine _frames;
    // Pushed by Open and withdrawn by Hide, so that the back action closes this page only while it
    // is open.
    BackEntry _back;
};

} // namespace Tessaron::UI
