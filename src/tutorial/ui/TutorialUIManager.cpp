/*
 * Serves as the tutorial script's access to the scene: it passes on parts of the game screen and
 * works the block page, the board overlay, the hints and the connection messages. The accessors go
 * through HudPage, so calling one needs that screen and builds it if necessary. Fades and timers
 * are kept in members, so that a new call can stop the one before it. The forced hint shares one
 * flag between the button and a timer, and whichever comes first uses the hint.
 */
#include "tutorial/ui/TutorialUIManager.h"

#include "accounts/profile/Profile.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/SupportDesk.h"
#include "platform/animation/Animate.h"
#include "platform/scene/Scenes.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/board/TutorialBoardController.h"
#include "tutorial/hud/HudPage.h"
#include "tutorial/pages/NamePopUp.h"
#include "tutorial/pages/ResultPopUp.h"
#include "tutorial/pages/SplashPage.h"
#include "tutorial/ui/NetworkConnectionPopUp.h"
#include "tutorial/ui/TutorialLoadingPopUp.h"
#include "tutorial/ui/TutorialPopUpHandler.h"

namespace Tessaron::Tutorial {

namespace {

constexpr double BlockAlpha = 0.7;
constexpr double OverlayFadeSeconds = 1;
constexpr double ConnectionBlinkSeconds = 1.5;
constexpr double HintCoolDown = 6;
/// The forced hint presses itself when the player does not.
constexpr double ForceHintPatience = 10;
constexpr int FirstHintSeconds = 4;
constexpr int LargeMessageSize = 100;

using FloatingWord = Tessaron::Tutorial::DynamicHint;

TutorialManager* Manager() {
    return TutorialManager::Instance();
}

} // namespace

void TutorialUIManager::OnCreated() {
    if (shareBtn)
        shareBtn->onClick.Set(this, [] { Profile::Instance()->SendLog(); });
}

void TutorialUIManager::Update() {
    // The game screen, with the board, takes longer to build than an opening may: it is built in a frame after the
    // splash has been drawn, so that the first frame builds only what it shows.
    if (_splashShown)
        HudPage.base.BuildAhead();
    _splashShown = SplashPage->IsShowing();
}

Button* TutorialUIManager::blockGo() const {
    return HudPage->blockGo;
}

Image* TutorialUIManager::blockImg() const {
    return HudPage->blockImg;
}

Image* TutorialUIManager::boardBlockGo() const {
    return HudPage->boardBlockGo;
}

std::vector<Node*> TutorialUIManager::hideObj() const {
    return {HudPage->root};
}

Animator* TutorialUIManager::mBaseAnim() const {
    return HudPage->mBaseAnim;
}

Image* TutorialUIManager::mBaseImg() const {
    return HudPage->mBaseImg;
}

Button* TutorialUIManager::mForceHintBtn() const {
    return HudPage->mForceHintBtn;
}

Button* TutorialUIManager::mHintBtn() const {
    return HudPage->mServerHintBtn;
}

Node* TutorialUIManager::myShine() const {
    return HudPage->myShine;
}

Node* TutorialUIManager::rivalShine() const {
    return HudPage->rivalShine;
}

Node* TutorialUIManager::connectionTxt() const {
    return HudPage->connectionTxt;
}

DynamicHint* TutorialUIManager::dynamicHintClass() const {
    return HudPage->dynamicHintClass;
}

void TutorialUIManager::Initialize() {
    SplashPage->Finished();
}

void TutorialUIManager::BlockPage(bool active) const {
    blockGo()->SetActive(active);
}

// Changes the picture's alpha only, to 0.7 or 0. Whether the page is active stays with BlockPage,
// so a faded-out page is still there until that is called.
void TutorialUIManager::BlockPageAlpha(bool active, double duration, Action endAction) {
    _blockFade.Kill();
    _blockFade = Animate::Fade(blockImg(), active ? BlockAlpha : 0, duration).OnComplete(std::move(endAction));
}

void TutorialUIManager::AddEventOnBlockPage(Action action) {
    // The action is kept twice: this copy serves BlockPageAction, which also plays the click
    // sound, and the one moved into the handler serves a tap on the button. Both accept an empty
    // action.
    blockPageAction = action;
    blockGo()->onClick.Set(this, [action = std::move(action)] {
        if (action)
            action();
    });
}

void TutorialUIManager::BlockPageAction() {
    if (blockPageAction)
        blockPageAction();
    PlayClick();
}

void TutorialUIManager::BoardBlock(bool active) {
    Image* overlay = boardBlockGo();
    // A repeated request must not restart the fade from zero, which would make an overlay that is
    // already dark flicker.
    if (active && overlay->ActiveSelf())
        return;
    overlay->SetActive(active);
    _boardFade.Kill();
    overlay->SetAlpha(0);
    _boardFade = Animate::Fade(overlay, BlockAlpha, OverlayFadeSeconds);
}

bool TutorialUIManager::IsBoardBlockShowing() const {
    return boardBlockGo()->ActiveSelf();
}

void TutorialUIManager::CheckTurn() const {
    // WhosTurn is 0 for the player; any other value lights the rival's shine, so exactly one of
    // the two is on.
    const bool mine = Manager()->WhosTurn == 0;
    myShine()->SetActive(mine);
    rivalShine()->SetActive(!mine);
}

void TutorialUIManager::EndGameBaseAnim(bool win) const {
    mBaseImg()->SetSprite(win ? BoardItemSetting->mObtainedSpr1 : BoardItemSetting->mObtainedSpr2);
    mBaseAnim()->Play(win ? "ShowR" : "ShowL");
    Manager()->BoardController()->TurnOffBaseLaser(win);
}

void TutorialUIManager::ResetHud() {
    mBaseAnim()->Play("Empty");
    HudPage->ResetData();
    // A bubble not built yet has never shown.
    if (auto* gif = PopUpGifHandler.IfBuilt())
        gif->Hide();
    if (auto* hint = PopUpHintHandler.IfBuilt())
        hint->Hide();
}

void TutorialUIManager::HideHud() const {
    for (Node* node : hideObj())
        node->SetActive(false);
}

void TutorialUIManager::ShowConnectionText(bool active) {
    Node* line = connectionTxt();
    connectionTweener.Kill();
    // A blink stopped halfway leaves the line partly transparent, so it is made opaque before it
    // is hidden or blinks again.
    line->SetGroupAlpha(1);
    // Restart jumps back to full alpha after each fade of 1.5 seconds, where Yoyo would fade the
    // line in again.
    if (active)
        connectionTweener =
            Animate::FadeGroup(line, 0, ConnectionBlinkSeconds).SetLoops(Animation::Endless, LoopType::Restart);
    line->SetActive(active);
}

void TutorialUIManager::ShowNamePopUp() {
    AnalyticsManager::Instance()->SendEvent("tutorial_select_name");
    // The result page gives way to the name page, so the two are not left open together.
    mResultPopUp->Hide();
    mNamePopUp->Show();
}

void TutorialUIManager::ShowResultPage(const QString& buttonText, Action action, bool won) const {
    mResultPopUp->Init(buttonText, std::move(action), won);
}

void TutorialUIManager::TurnOnHint() const {
    mHintBtn()->SetActive(true);
}

void TutorialUIManager::GetHint() {
    // The button rests for 6 seconds from the press, however long the hint itself takes.
    mHintBtn()->SetInteractable(false);
    Manager()->GetHint(false);
    ActionScheduler::Instance()->CallAction(Guard([this] { mHintBtn()->SetInteractable(true); }), HintCoolDown, false);
    AnalyticsManager::Instance()->SendEvent("Tutorial_Third_Game", {{"Step_Name", "HintUsed"}});
}

void TutorialUIManager::GetForceHint() {
    // A tap and the timer both end up here, and the flag lets only the first through.
    // TurnOnOffForceHint(true) clears it for the next round.
    if (doForceHint)
        return;
    doForceHint = true;
    _forceHintTimer.Stop();
    mForceHintBtn()->SetInteractable(false);
    Manager()->UseForceHint();
    ActionScheduler::Instance()->CallAction(Guard([this] { mForceHintBtn()->SetInteractable(true); }), HintCoolDown,
                                            false);
}

void TutorialUIManager::TurnOnOffForceHint(bool active) {
    // Stopped in both directions: turning the hint on again starts a full wait of 10 seconds, and
    // turning it off keeps the timer from using a hint the player can no longer see.
    _forceHintTimer.Stop();
    if (active) {
        doForceHint = false;
        mForceHintBtn()->SetInteractable(true);
        _forceHintTimer = ActionScheduler::Instance()->CallAction(Guard([this] {
                                                                      if (!doForceHint)
                                                                          GetForceHint();
                                                                  }),
                                                                  ForceHintPatience, false);
    }
    mForceHintBtn()->SetActive(active);
}

void TutorialUIManager::DynamicHint(const QString& word) const {
    // The word moves to the bottom while the dark board overlay is up, and otherwise stands at the
    // top.
    dynamicHintClass()->Show(Localize("TITLE_TUTORIAL_OFFER") + word,
                             IsBoardBlockShowing() ? FloatingWord::Position::Bottom : FloatingWord::Position::Top);
}

void TutorialUIManager::WrongAnswer() {
    GameMessagePopUp->Show(Localize("MESSAGE_TUTORIAL_FIRST_HINT"), Red(), Position::Top, NormalFont, MessageSize,
                           FirstHintSeconds);
}

void TutorialUIManager::NotYourTurn() {
    Say(Localize("MESSAGE_GAME_NOT_YOUR_TURN"), Green(), Position::Middle, LargeMessageSize, BoldFont);
}

bool TutorialUIManager::InMatch() const {
    // Asks the page's holder instead of going through the arrow, which is the access that builds
    // the screen.
    return HudPage.IsShowing();
}

void TutorialUIManager::HideBusyOverlay() {
    LoadingPopUp->Hide();
}

void TutorialUIManager::ShowNoConnection() {
    NetworkConnectionPopUp->Show();
    // The counterpart is in NetworkConnectionPopUp::Hide, which turns the pin panel on again, so
    // the dialog should be closed through that method.
    HudPage->TurnOnOffPinPanel(false);
}

bool TutorialUIManager::IsNoConnectionShowing() const {
    return NetworkConnectionPopUp.IsShowing();
}

void TutorialUIManager::RetryAfterNetworkError() {
    Scenes::Get().Load(0);
    popUp->Hide();
}

void TutorialUIManager::ContactSupport() {
    SupportDesk::Get().AskForHelp();
}

} // namespace Tessaron::Tutorial
