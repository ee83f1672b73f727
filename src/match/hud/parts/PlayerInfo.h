#pragma once

#include "match/hud/chat/ChatClass.h"
#include "match/hud/parts/TimeOutMarks.h"
#include "match/records/HudPlayerData.h"

namespace Tessaron::UI::Hud {

/// One player's card.
class PlayerInfo : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(HudPlayer)

public:
    SCENE_REF(Image, mAvatarImg)
    SCENE_REF(Text, mLevelTxt)
    SCENE_REF(Text, mNameTxt)
    SCENE_REF(Tessaron::UI::Hud::TimeOutMarks, timeOutMarks)
    SCENE_REF(Node, mTurn)
    SCENE_LIST(Node, mTurnEffect)
    SCENE_REF(Node, mConnectionPoor)
    SCENE_REF(Text, mConnectionTimerTxt)
    SCENE_REF(Tessaron::UI::Hud::EmojiClass, mEmojie)
    SCENE_REF(Tessaron::UI::Hud::EmojiClass, mPremadeText)
    /// Only the local player has a chat panel and a mute mark.
    SCENE_OPTIONAL(Tessaron::UI::Hud::ChatClass, mChat)
    SCENE_OPTIONAL(Node, mChatState)

    void Init(const HudPlayerData& data);
    void Reset();

    void TurnOnOff(bool on) const;
    void TimeOut(int count) const { timeOutMarks->Reveal(count); }
    /// Counts down from so many seconds when they are positive.
    void PoorConnectionActivate(bool on, double seconds);
    void CountDown();

    /// In the bubble for its kind; nothing for an item that the catalogue lacks.
    void ShowItem(const CosmeticRef& item) const;
    void ShowEmoji(const Cosmetic& item) const { mEmojie->ShowEmoji(item); }
    void ShowPremadeText(const Cosmetic& item) const { mPremadeText->ShowPremadeText(item); }
    void HideChatPnl() const;
    void TurnOnOffChatBtn(bool on) const;
    void ChatStateCheck() const;

private:
    double mTimer = -1;
};

} // namespace Tessaron::UI::Hud
