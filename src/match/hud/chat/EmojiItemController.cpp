/*
 * Binds one slot to an item and sends it on a tap: the panel closes, the own card shows the item,
 * the code goes to the game, and the chat button cools down.
 */
#include "match/hud/chat/EmojiItemController.h"

#include "foundation/ui/UIManager.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "match/GameManager.h"
#include "match/hud/HudPage.h"

namespace Tessaron::UI {

void EmojiItemController::Set(CosmeticRef shown) {
    item = std::move(shown);
    if (mIcon) {
        mIcon->SetActive(!item->sheets.empty());
        mIcon->SetSprite(item->spr);
    }
    if (messageTxt)
        messageTxt->SetText(item->message);
    mSendBtn->onClick.Set(this, [this] { Send(); });
}

void EmojiItemController::Send() const {
    auto* hub = UIManager::Instance();
    // Checked before anything else, so a muted player keeps the panel open and starts no
    // cool-down.
    if (!EmojiesRefrence::Instance()->CanUseChat) {
        hub->YouAreMuteChat();
        return;
    }
    hub->HudPage->HideChatPnl();
    hub->HudPage->ShowEmoji(item);
    GameManager::Instance()->SendEmoji(item->code);
    hub->HudPage->ChatBtnCoolDown();
}

} // namespace Tessaron::UI
