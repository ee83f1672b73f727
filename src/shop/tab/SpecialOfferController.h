#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "shop/store/ProductData.h"

namespace Items {

/// The banner of the special offer. Its picture comes from the store and shows the contents and the price.
class SpecialOfferController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, btn)
    SCENE_REF(Image, placeHolderImg)
    SCENE_REF(Node, loadingIndicator)

    /// With an action, a tap runs that instead of opening the payment page. Ends when the picture has come.
    Task<> Init(Tessaron::Server::Model::ProductData productData, Action action = {});

private:
    void OnCreated() override;
    void OpenPaymentPage();
    Task<> OnPurchaseSucceeded();

    Tessaron::Server::Model::ProductData _productData;
};

} // namespace Items
