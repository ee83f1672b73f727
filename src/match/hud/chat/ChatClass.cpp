/*
 * Runs the chat panel: Initialize wires the buttons, fills the slots from the two decks and leaves
 * the panel closed. Show and Hide animate the scale of Root, while HideAtOnce skips the animation.
 * All three first kill the running animation, as they share the one in _scaling. The mute switch
 * changes the state held by EmojiesRefrence and then redraws its sign.
 */
#include "match/hud/chat/ChatClass.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "match/hud/HudPage.h"
#include "platform/animation/Animate.h"

namespace Tessaron::UI::Hud {

namespace {

constexpr double OpenSeconds = 0.3;
constexpr double CloseSeconds = 0.15;

/// Codes that the catalogue lacks, or for which there is no slot left, are passed over.
void Fill(const QList<EmojiItemController*>& places, const std::vector<QString>& deck, auto lookUp) {
    // Empties every slot first, so a deck shorter than the last one leaves no old items showing.
    for (auto* place : places)
        place->SetActive(false);
    auto place = places.begin();
    for (const QString& code : deck) {
        const CosmeticRef item = lookUp(code);
        // With two slots and four codes of which the second is unknown, the first and third codes
        // are shown and the fourth is dropped.
        if (!item || place == places.end())
            continue;
        (*place)->SetActive(true);
        (*place++)->Set(item);
    }
}

} // namespace

void ChatClass::Initialize() {
    ChatBtn->onClick.Set(this, [this] { Show(); });
    closeBtn->onClick.Set(this, [this] { Hide(); });
    blockBtn->onClick.Set(this, [this] { HideAtOnce(); });
    if (ignorChatBtn) {
        ignorChatBtn->onClick.Set(this, [this] {
            EmojiesRefrence::Instance()->SetChatState();
            ChatStateCheck();
        });
    }

    auto* catalogue = EmojiesRefrence::Instance();
    Fill(emojisItem, catalogue->emojiInDeck, [&](const QString& code) { return catalogue->GetEmojiItemByName(code); });
    Fill(chatsItem, catalogue->chatInDeck, [&](const QString& code) { return catalogue->GetChatItemByName(code); });
    // Also sets the scale to 0, from which the first Show grows the panel.
    HideAtOnce();
    ChatStateCheck();
}

void ChatClass::Show() {
    PlayClick();
    blockBtn->SetActive(true);
    Root->SetActive(true);
    // Undoes the disabling in Hide, without which a reopened panel would take no taps.
    Root->setEnabled(true);
    // A closing animation left running would deactivate Root at its end, under the reopened panel.
    _scaling.Kill();
    _scaling = Animate::Scale(Root, 1.0, OpenSeconds).SetEase(Ease::OutBack);
}

void ChatClass::Hide() {
    blockBtn->SetActive(false);
    // A second tap while it shrinks would send again.
    Root->setEnabled(false);
    _scaling.Kill();
    _scaling = Animate::Scale(Root, 0.0, CloseSeconds).OnComplete([this] { Root->SetActive(false); });
}

void ChatClass::HideAtOnce() const {
    _scaling.Kill();
    blockBtn->SetActive(false);
    Root->SetActive(false);
    Root->SetLocalScale(0);
}

void ChatClass::TurnOnOffChatBtn(bool on) const {
    const UISettings* theme = UIManager::Instance()->UiSetting;
    ChatBtn->image->SetColor(on ? theme->mWhiteColor : theme->mRedColor);
    ChatBtn->SetInteractable(on);
}

void ChatClass::ChatStateCheck() const {
    // A panel without the sign returns here, before the player's card is told.
    if (!mChatState)
        return;
    const auto* hub = UIManager::Instance();
    hub->HudPage->mPlayer1->ChatStateCheck();
    mChatState->SetSprite(EmojiesRefrence::Instance()->CanUseChat ? hub->UiSetting->TickSpr
                                                                  : hub->UiSetting->IgnoreSpr);
}

} // namespace Tessaron::UI::Hud
