#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "shop/store/ProductData.h"

namespace Items {

/// One award: grey when the player has none, and with a count when there are several. A tap explains it.
class AwardItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MinLevelToShowCounter = 1;

    SCENE_REF(Button, btn)
    SCENE_REF(Image, placeHolderImg)
    SCENE_REF(Node, counterRoot)
    SCENE_REF(Text, counterTxt)
    SCENE_REF(Node, loadingIndicator)

    void Init(const Tessaron::Server::Model::ProductData& product, int quantity);

private:
    void OnCreated() override;
    void ShowDialogue();

    Tessaron::Server::Model::ProductData _productData;
    Routine _download;
};

} // namespace Items
