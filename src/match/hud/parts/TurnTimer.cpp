/*
 * Counts one turn down and draws it as a bar. Restart must come first: it sets the full length and
 * arms mCanChangeTurn, which Tick gives up once on expiry. SetPassedTime can only shorten what is
 * left.
 */
#include "match/hud/parts/TurnTimer.h"

#include "foundation/text/Localize.h"

namespace Tessaron::UI::Hud {

void TurnTimer::Restart(int seconds, bool myTurn) {
    mTimer = mtime = seconds;
    mCanChangeTurn = true;
    Reset();
    SetTimerState(myTurn);
}

void TurnTimer::SetPassedTime(double seconds) {
    // In a 30-second turn, 12 passed seconds cap mTimer at 18; if it already stands at 15, it
    // stays there.
    if (seconds > 0)
        mTimer = std::min(mTimer, mtime - seconds);
}

void TurnTimer::SetTimerState(bool myTurn) const {
    mTimerImg->SetSprite(myTurn ? mMySliderSpr : mRivalSliderSpr);
    mTimerImg->SetMethod(myTurn ? Image::FromRight : Image::FromLeft);
    turnTxt->SetText(Localize(myTurn ? "TITLE_COMMON_YOUR_TURN" : "TITLE_COMMON_RIVAL_TURN"));
}

void TurnTimer::Reset() const {
    mTimerImg->SetFillAmount(1);
    mAlaramGo->StopAnimation();
    mAlaramGo->SetActive(false);
}

bool TurnTimer::Tick(bool mayAlarm) {
    mTimer -= Time::Delta();
    if (mTimer <= 0) {
        mTimerImg->SetFillAmount(0);
        return std::exchange(mCanChangeTurn, false);
    }
    // Reached only with time left, so mtime is not zero here; of 30 seconds, the default 0.3
    // alarms below 9.
    const double share = mTimer / mtime;
    mTimerImg->SetFillAmount(share);
    if (mayAlarm && share < mTurnOnAlarm && !mAlaramGo->ActiveSelf()) {
        mAlaramGo->SetActive(true);
        mAlaramGo->Initialize();
    }
    return false;
}

} // namespace Tessaron::UI::Hud
