#pragma once

#include "match/hud/chat/EmojiClass.h"
#include "match/hud/chat/EmojiItemController.h"
#include "platform/animation/Animation.h"

namespace Tessaron::UI::Hud {

/// The panel from which the player sends emoji and phrases, with the mute switch.
class ChatClass : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(HudChat)

public:
    SCENE_REF_AS(Button, ChatBtn, chatBtn)
    SCENE_REF_AS(Node, Root, panel)
    SCENE_REF(Button, closeBtn)
    /// Covers the screen behind the open panel.
    SCENE_REF(Button, blockBtn)
    SCENE_OPTIONAL(Button, ignorChatBtn)
    SCENE_OPTIONAL(Image, mChatState)
    SCENE_LIST(Tessaron::UI::EmojiItemController, emojisItem)
    SCENE_LIST(Tessaron::UI::EmojiItemController, chatsItem)

    /// Fills the slots from the player's decks.
    void Initialize();
    void Show();
    void Hide();
    bool IsShowing() const override { return Root->ActiveSelf(); }

    void TurnOnOffChatBtn(bool on) const;
    void ChatStateCheck() const;

private:
    void HideAtOnce() const;

    Animation _scaling;
};

} // namespace Tessaron::UI::Hud
