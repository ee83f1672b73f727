/*
 * Supplies the emoji versions of the deck, slot and preview. A slot draws a still picture and
 * plays the frames on request, while the preview plays them once it has popped in and again when
 * btn is pressed. Both keep hold of the running playback, so that a redraw or a closing preview
 * can stop it.
 */
#include "home/deck/EmojiDeck.h"

#include "home/cosmetics/EmojiAnimation.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "platform/animation/Animate.h"

namespace DeckSystem {

namespace {
constexpr double PopScale = 1.5;
constexpr double PopSeconds = 0.4;
} // namespace

EmojiDeckManager::EmojiDeckManager()
    : DeckManager(EmojiDeckKey, {"emoji_1", "emoji_2", "emoji_3", "emoji_13"},
                  EmojiesRefrence::Instance()->emojiStoreItem, EmojiesRefrence::Instance()->emojiInDeck) {}

void EmojiDeckItem::Draw() {
    // Frames still running would paint over the new picture.
    _frames.Stop();
    emojiImg->SetActive(!IsEmpty());
    if (item)
        emojiImg->SetSprite(item->spr);
}

void EmojiDeckItem::Pop() {
    // Two yoyo loops of 0.4 seconds take the picture from 1 to 1.5 and back; the callback then
    // sets exactly 1.
    Animate::Scale(emojiImg, PopScale, PopSeconds).SetEase(Ease::InSine).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
        emojiImg->SetLocalScale(1);
    });
}

void EmojiDeckItem::ShowAnimation() {
    _frames.Stop();
    if (item)
        _frames = Run(PlayEmojiFrames(emojiImg, item));
}

void EmojiPreviewController::OnCreated() {
    PreviewController::OnCreated();
    btn->onClick.Add(this, [this] { Show(); });
}

void EmojiPreviewController::SetEmoji(const QString& title, const CosmeticRef& emoji) {
    emojiImg->SetSprite(emoji->spr);
    Open(title, emoji);
}

void EmojiPreviewController::Show() {
    if (_frames.IsRunning())
        return;
    PreviewController::Show();
    _frames = Run(PlayEmojiFrames(emojiImg, Item()));
}

void EmojiPreviewController::HidePreview() {
    // Otherwise a preview opened again soon could find the old frames running, and Show would
    // return before the slots shake.
    _frames.Stop();
    PreviewController::HidePreview();
}

} // namespace DeckSystem
