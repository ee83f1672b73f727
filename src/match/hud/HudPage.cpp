/*
 * Drives the match screen by handing each task to its parts: the timer, the answer line, the board
 * panel and the two player cards. Initialize shows the page and sets the parts up, Update then
 * ticks them on each frame while the page shows, and ResetHud empties them. The connection and
 * prepare notices share one blinking helper, and the connection notice takes precedence.
 */
#include "match/hud/HudPage.h"

#include "foundation/core/ActionScheduler.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "platform/animation/Animate.h"
#include "platform/scene/Input.h"

namespace Tessaron::UI {

namespace {

constexpr double PopInSeconds = 0.2;
constexpr double BlinkSeconds = 1.5;
constexpr double ChatCoolDownSeconds = 5;

// Killing a fade leaves the notice at whatever alpha it had reached, so the alpha goes back to 1
// before a new fade starts or the notice stands still.
void Blink(Node* notice, Animation& fade, bool on) {
    fade.Kill();
    notice->SetGroupAlpha(1);
    if (on)
        fade = Animate::FadeGroup(notice, 0, BlinkSeconds).SetEase(Ease::InCubic).SetLoops(Animation::Endless);
}

} // namespace

void HudPage::OnCreated() {
    PageManager::OnCreated();
    Bind(mBlock, [this] { BlockPage(); });
    Bind(giveUpBtn, [] { Input::Get().onBack.Raise(); });
}

void HudPage::Initialize() {
    FinishHiding();
    Show();
    PopIn();
    answerClass->Initialize();
    timerClass->Initialize();
    board->Initialize();
    ShowConnectionText(false);
}

// Items shrink to nothing before they are activated, so none flashes up at full size. The steps
// are appended, not joined: five items take 5 × 0.2 = 1 second.
void HudPage::PopIn() {
    sequence.Kill();
    sequence = Animate::NewSequence(this);
    for (Node* item : std::as_const(items)) {
        item->SetLocalScale(0);
        item->SetActive(true);
        sequence.Append(Animate::Scale(item, 1.0, PopInSeconds).SetEase(Ease::Linear));
    }
}

void HudPage::Update() {
    if (!IsShowing())
        return;
    timerClass->CountDown();
    answerClass->CheckHold();
    mPlayer1->CountDown();
    mPlayer2->CountDown();
}

void HudPage::ResetHud() {
    SetGameInfo(QString());
    timerClass->Reset();
    answerClass->Reset();
    mPlayer1->Reset();
    mPlayer2->Reset();
    mBaseAnim->Play("Empty");
}

void HudPage::SetPlayer(const PlayerData& own, const PlayerData& rival) const {
    mPlayer1->Init(own);
    mPlayer2->Init(rival);
}

void HudPage::CheckTurn() const {
    const bool mine = GameManager::Instance()->IsPlayerTurn();
    mPlayer1->TurnOnOff(mine);
    mPlayer2->TurnOnOff(!mine);
}

void HudPage::BlockPage() const {
    UIManager::Instance()->NotYourTurn();
    HideChatPnl();
}

void HudPage::EndGameBaseAnim(bool win) const {
    mBaseImg->SetSprite(win ? boardItemSetting->mObtainedSpr1 : boardItemSetting->mObtainedSpr2);
    mBaseAnim->Play(win ? "ShowR" : "ShowL");
}

void HudPage::ShowConnectionText(bool on) {
    // Only switching on clears the prepare text; switching off leaves it alone.
    if (on)
        PrepareGame(false);
    Blink(connectionTxt, connectionTweener, on);
    connectionTxt->SetActive(on);
}

void HudPage::PrepareGame(bool on) {
    // While the connection text shows, the prepare text gets no blink of its own.
    Blink(prepareTxt, prepareTweener, on && !connectionTxt->ActiveSelf());
    prepareTxt->SetActive(on);
}

void HudPage::ChatBtnCoolDown() {
    mPlayer1->TurnOnOffChatBtn(false);
    ActionScheduler::Instance()->CallAction([this] { mPlayer1->TurnOnOffChatBtn(true); }, ChatCoolDownSeconds, false);
}

} // namespace Tessaron::UI
