#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "shop/store/ProductData.h"

namespace Tessaron::UI {

/// One coin package of the shop tab.
class ShopItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, icon)
    SCENE_REF(Text, mCoinCountTxt)
    SCENE_REF(Text, mPriceTxt)
    SCENE_REF(Text, mCurrencyTxt)
    SCENE_REF(Button, mBuyBtn)
    SCENE_REF(Node, mPopular)
    SCENE_REF(Text, descriptionTxt)

    /// The item must have a money price. Ends when its picture has come.
    Task<> Set(Server::Model::ProductData item);

private:
    void Buy();
    static Task<> OnPurchaseSucceeded();

    Server::Model::ProductData shopItem;
};

} // namespace Tessaron::UI
