/*
 * Swaps the item list for a preview of one item, pops it in, and then has the deck's slots shake
 * until the preview closes.
 */
#include "home/deck/PreviewController.h"

#include "platform/animation/Animate.h"

namespace DeckSystem {

namespace {
constexpr double PopInSeconds = 0.2;
}

void PreviewController::OnCreated() {
    cancelBtn->onClick.Add(this, [this] { HidePreview(); });
}

void PreviewController::Open(const QString& title, const CosmeticRef& item) {
    _back.Push(Guard([this] { HidePreview(); }));
    titleTxt->SetText(title);
    _item = item;
    SetActive(true);
    listRoot->SetActive(false);
    iconRoot->SetLocalScale(0);
    _popIn = Animate::Scale(iconRoot, 1, PopInSeconds).SetEase(Ease::InBounce).OnComplete([this] { Show(); });
}

void PreviewController::HidePreview() {
    _back.Withdraw();
    // Left running, the pop-in would call Show on completion and shake the slots after closing.
    _popIn.Kill();
    deck->StopShake();
    SetActive(false);
    listRoot->SetActive(true);
    _item = nullptr;
}

} // namespace DeckSystem
