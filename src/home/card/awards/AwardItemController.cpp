/*
 * Shows one award with its picture and count, and opens its description on a tap. Cells are
 * pooled, so Init may run many times on one cell and has to replace what the former award left.
 */
#include "home/card/awards/AwardItemController.h"

#include "foundation/text/TextOf.h"
#include "foundation/ui/UIManager.h"
#include "foundation/util/TextureDownloader.h"
#include "home/card/awards/DialogueController.h"

namespace Items {

void AwardItemController::OnCreated() {
    btn->onClick.Set(this, [this] { ShowDialogue(); });
}

void AwardItemController::Init(const Tessaron::Server::Model::ProductData& product, int quantity) {
    _productData = product;
    // Two or more show the counter, one shows the plain picture, and none shows it grey.
    counterRoot->SetActive(quantity > MinLevelToShowCounter);
    counterTxt->SetText('x' + TextOf(quantity));
    placeHolderImg->SetGrey(quantity < 1);
    // The former award's picture may still be loading and must not land on the new award.
    _download.Stop();
    _download = Run(
        Utilities::TextureDownloaderExtensions::DownloadTextureAsync(placeHolderImg, product.image, loadingIndicator));
}

void AwardItemController::ShowDialogue() {
    Tessaron::UI::UIManager::Instance()->DialogueController->Setup(_productData.description, this);
}

} // namespace Items
