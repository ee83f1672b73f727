/*
 * Supplies the phrase versions of the deck, slot and preview, adding text drawing and a shake that
 * passes from slot to slot to the choosing and storing done by the base classes.
 */
#include "home/deck/ChatDeck.h"

#include "home/cosmetics/EmojiesRefrence.h"
#include "platform/animation/Animate.h"

namespace DeckSystem {

namespace Chat {

namespace {
constexpr double SwellSeconds = 0.2;
}

ChatDeckManager::ChatDeckManager()
    : DeckManager(ChatDeckKey, {"chat_1", "Chat_2"}, EmojiesRefrence::Instance()->chatList,
                  EmojiesRefrence::Instance()->chatInDeck) {}

void ChatDeckManager::StartShake() {
    StopShake();
    sequence = Animate::NewSequence(this);
    for (DeckItem* slot : std::as_const(items))
        sequence.Append(Animate::Scale(slot, DeckItem::ShakeScale, SwellSeconds).SetEase(Ease::Linear));
    sequence.SetLoops(Animation::Endless, LoopType::Yoyo);
}

void ChatDeckManager::StopShake() {
    // The chain must end first, or it would scale the slots again after the base class sets them
    // back to 1.
    sequence.Kill();
    DeckManager::StopShake();
}

void ChatDeckItem::Draw() {
    chatTxt->SetActive(!IsEmpty());
    if (item)
        chatTxt->SetText(item->message);
}

} // namespace Chat

void ChatPreviewController::SetChat(const QString& title, const CosmeticRef& phrase) {
    chatTxt->SetText(phrase->message);
    Open(title, phrase);
}

} // namespace DeckSystem
