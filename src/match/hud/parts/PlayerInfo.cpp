/*
 * Fills one player's card and switches its turn, connection and chat marks. The connection
 * countdown lives in mTimer: PoorConnectionActivate sets it, CountDown lowers it frame by frame,
 * and -1 leaves it idle. The chat panel and the mute mark are optional, hence the null checks.
 */
#include "match/hud/parts/PlayerInfo.h"

#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"

namespace Tessaron::UI::Hud {

void PlayerInfo::Init(const HudPlayerData& data) {
    mAvatarImg->SetSprite(AvatarsRefrence::Instance()->GetAvatars(data.avatarName));
    mLevelTxt->SetText(data.PLevel);
    mNameTxt->SetText(data.PName);
    PoorConnectionActivate(false, -1);
    timeOutMarks->Set(data.PTimeOutCount);
    if (mChat)
        mChat->Initialize();
    ChatStateCheck();
}

void PlayerInfo::Reset() {
    PoorConnectionActivate(false, -1);
    TurnOnOff(false);
    mEmojie->Reset();
    mPremadeText->Reset();
}

void PlayerInfo::TurnOnOff(bool on) const {
    mTurn->SetActive(on);
    for (Node* effect : mTurnEffect)
        effect->SetActive(on);
}

void PlayerInfo::PoorConnectionActivate(bool on, double seconds) {
    // A warning already on screen keeps its running countdown; repeated reports do not restart it.
    if (on && mConnectionPoor->ActiveSelf())
        return;
    mTimer = seconds;
    mConnectionTimerTxt->SetText(static_cast<int>(seconds));
    mConnectionTimerTxt->SetActive(seconds > 0);
    mConnectionPoor->SetActive(on);
}

void PlayerInfo::CountDown() {
    if (mTimer < 0)
        return;
    // The last step may end below zero, say at -0.01, which the cast still shows as 0; the next
    // call then returns early.
    mTimer -= Time::Delta();
    mConnectionTimerTxt->SetText(static_cast<int>(mTimer));
}

void PlayerInfo::ShowItem(const CosmeticRef& item) const {
    if (!item)
        return;
    if (item->code.contains("EMOJI_"))
        ShowEmoji(*item);
    else
        ShowPremadeText(*item);
}

void PlayerInfo::HideChatPnl() const {
    if (mChat)
        mChat->Hide();
}

void PlayerInfo::TurnOnOffChatBtn(bool on) const {
    if (mChat)
        mChat->TurnOnOffChatBtn(on);
}

void PlayerInfo::ChatStateCheck() const {
    if (mChatState)
        mChatState->SetActive(!EmojiesRefrence::Instance()->CanUseChat);
}

} // namespace Tessaron::UI::Hud
