#pragma once

#include "home/cosmetics/Cosmetic.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"
#include "server/legacy/StoreItemPurchaseType.h"
#include "shop/cosmetics/StorePanel.h"

namespace Items::Store {

/// A cell of a catalogue. It shows an item's prices or its level lock, buys it, and selects it once it is owned.
class BaseShopView : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_OPTIONAL(Image, mainImage)
    SCENE_OPTIONAL(Text, messageText)
    SCENE_REF(Items::Store::StorePanel, moneyPanel)
    SCENE_REF(Items::Store::StorePanel, coinPanel)
    SCENE_REF(Items::Store::StorePanel, xpPanel)
    SCENE_REF(Node, badgeGo)
    SCENE_OPTIONAL(Button, useBtn)
    /// Covers the cell.
    SCENE_REF(Button, selectBtn)

    virtual BaseShopView* Setup(const CosmeticRef& item);
    /// Back to the unselected look.
    void TurnOffUseBtn() { AfterSetup(); }

    CosmeticRef storeItem;

protected:
    using PurchaseType = Tessaron::Server::StoreItemPurchaseType;

    /// The key names the kind of item in messages.
    explicit BaseShopView(QString kindKey) : _kindKey(std::move(kindKey)) {}

    virtual void AfterSetup() = 0;
    virtual void Select();
    virtual void Use() {}
    virtual void ShowInsufficientXpMessage(int level);
    /// Opens the confirmation for this kind of item.
    virtual void Confirm(PurchaseType type, Action buy, int price) = 0;

private:
    using Currency = Tessaron::Server::Model::CurrencyType;

    void OnCreated() override;
    void OnDisable() override { StopPulse(); }

    void CheckPanels();
    void Offer(const StorePanel& panel, const QString& caption, const Action& buy);
    void HandleNewBadge();
    void StopPulse();

    void BuyWithMoney();
    void BuyWithCoin();
    // A cell is reused for other items, so a purchase keeps hold of its own.
    void BuyWithMoneyAction(const CosmeticRef& item);
    Task<> BuyWithCoinAction(CosmeticRef item);
    /// Asks again whether the item is the player's each time the line answers, until the asset service says.
    Task<> CheckWhenAnswered(CosmeticRef item);
    void ShowAsBought(const CosmeticRef& item);

    QString _kindKey;
    Sequence _pulse;
};

} // namespace Items::Store
