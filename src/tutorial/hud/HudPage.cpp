/*
 * Drives the tutorial's in-game screen, from the brief to the sending of words. Init shows the
 * brief, and its button starts a chain of Continue, PresentRivalCastle and EndPresentation, in
 * which each stage hands the next one to the block page as its tap action. The first game then
 * forces one word letter by letter through SetAnswer, and CheckForTurnOnOffBtn leaves the keys
 * alone for that time. Later it sets them from the word, the turn and a pending hint. Local games
 * send words through Send, server games through SendSocket once InitSocket has run; both end in
 * the manager's CheckAnswer.
 */
#include "tutorial/hud/HudPage.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "platform/animation/Animate.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/board/TutorialBoardController.h"
#include "tutorial/pages/SplashPage.h"
#include "tutorial/ui/OwnAvatar.h"
#include "tutorial/ui/TutorialHub.h"
#include "tutorial/ui/TutorialLoadingPopUp.h"
#include "tutorial/ui/TutorialPopUpHandler.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

using Helpers::StringHelper::MoneyFormat;

namespace {

constexpr int ShortestWord = 2;
constexpr double HintCoolDown = 6;
constexpr double ArrowSeconds = 1;
/// The forced first word: the cells in the order of tapping, and the place each tap brings forward next.
constexpr int FirstForcedCell = 15;
constexpr int SecondForcedCell = 18;
constexpr int LastForcedCell = 6;
// The same letters as the cells above, in the same order, but as places on the screen: cell 15 is
// tapped at place 33, 18 at 16 and 6 at 31. Cells and places must be changed in pairs, or the hand
// points at one tile while SetAnswer waits for another.
constexpr int FirstForcedModel = 33;
constexpr int SecondForcedModel = 16;
constexpr int LastForcedModel = 31;
constexpr int RivalCastleModel = 23;
/// The cell beside the rival's castle at which the hand points after the first word.
constexpr int NearRivalModel = 34;
// No height but full width and depth, so the arrow unfolds from a flat line and folds back into
// it.
const QVector3D Folded(1, 0, 1);

TutorialManager* Manager() {
    return TutorialManager::Instance();
}

void Report(const QString& event, const TextMap& parameters = {}) {
    AnalyticsManager::Instance()->SendEvent(event, parameters);
}

void FirstGameEvent(const QString& stepName) {
    Report("Tutorial_First_Game", {{"Step_Name", stepName}});
}

// Needs a manager; CheckForTurnOnOffBtn tests for one before it asks.
bool InForcedWord() {
    const auto* manager = Manager();
    return manager->CurrentStep() == Steps::step01 && manager->CurrentIndex() == 0;
}

// Turn 0 is the player's own.
bool IsMyTurn() {
    return Manager()->WhosTurn == 0;
}

} // namespace

// The line does not set its keys itself, because the rules need the turn, the step and the hint
// state, which the page reads from the manager.
void TutorialAnswerLine::RefreshKeys() {
    if (auto* hub = Hub())
        hub->HudPage->CheckForTurnOnOffBtn();
}

void TutorialTimer::SetTimer(int seconds) {
    Restart(seconds, IsMyTurn());
}

void TutorialTimer::Update() {
    const auto* manager = Manager();
    // While one of these conditions holds, Tick is not called, so no time-out can be raised during
    // a pause, the search for a rival or a loss of sync.
    if (!manager || manager->CurrentStep() < Steps::step03 || !manager->gameWithAi || manager->GamePaused ||
        manager->endGame || manager->matchMaking || !manager->Synced)
        return;
    if (Tick(true))
        Manager()->TimeOut();
}

void HudPage::OnCreated() {
    mBlock->onClick.Set(this, [this] { BlockPage(); });
    mHintBtn->onClick.Set(this, [this] { GetHint(); });
    mForceHintBtn->onClick.Set(this, [] { Hub()->GetForceHint(); });
    mServerHintBtn->onClick.Set(this, [] { Hub()->GetHint(); });
    // Built after the splash, it lies below it as when the scene built it, so that the splash goes out over it.
    if (auto* splash = Hub()->SplashPage)
        stackBefore(splash);
    InitButtons();
}

void HudPage::Init() {
    Report("Brief_Scene_Show", {{"Sequence_ID", "4"}});
    Show();
    // The action is set before the bubble is shown, because a bubble without an action has no
    // button and the brief could not be left.
    secondStepMsg->action = Guard([this] { Continue(); });
    Hub()->CommonPopUpHandler->Show(*secondStepMsg, true);
    InitButtons();
    CheckForTurnOnOffBtn();
}

// Init runs this again after OnCreated, so a local game starts with Send on the key even if
// InitSocket had put SendSocket there.
void HudPage::InitButtons() {
    answerClass->Forget();
    answerClass->mSendBtn->onClick.Set(this, [this] { Send(); });
    answerClass->mClearBtn->onClick.Set(this, [this] { Clear(); });
}

void HudPage::Continue() {
    TurnOnPnl(true);
    mAnswerPnl->BringToFront();
    // CheckForTurnOnOffBtn returns early during the forced word, so the send key has to be put off
    // by hand.
    answerClass->mSendBtn->SetInteractable(false);
    Report("Brief_Scene_Continue_Click", {{"Sequence_ID", "5"}});
    PlayClick();

    auto* hub = Hub();
    hub->CommonPopUpHandler->Hide();
    hub->BlockPage(true);
    Manager()->MyBasePresentation();
    // From here the block page leads on: the next tap on it presents the rival's castle.
    hub->AddEventOnBlockPage(Guard([this] { PresentRivalCastle(); }));
    FirstGameEvent("Blue_Castle_Pop_Up_Show");
}

void HudPage::PresentRivalCastle() {
    FirstGameEvent("Blue_Castle_Pop_Up_Continue");
    FirstGameEvent("Red_Castle_Pop_Up_Show");
    Manager()->RivalBasePresentation();
    Hub()->AddEventOnBlockPage(Guard([this] { EndPresentation(); }));
}

void HudPage::EndPresentation() {
    FirstGameEvent("Red_Castle_Pop_Up_Continue");
    auto* hub = Hub();
    auto* manager = Manager();
    hub->BlockPage(false);
    manager->EndPresentation();
    // An empty action ends the chain, so that a later tap on the block page does not run this
    // stage again.
    hub->AddEventOnBlockPage({});
    // The game is started before the bubble is looked up, since the lookup depends on the step and
    // index the manager then stands at. Null means there is no bubble to show, and the hand still
    // goes to the first letter.
    manager->StartFirstGame();
    if (const StepsController* bubble = manager->tutorialSteps->GetCurrentStepDetails())
        hub->CommonPopUpHandler->Show(*bubble, false);
    manager->FirstGameForce(FirstForcedModel);
    FirstGameEvent("Select_First_Word_Action_Info");
}

void HudPage::Update() {
    // A long hold is polled each frame and empties the whole line, whereas a click on the clear
    // key takes off one letter.
    if (answerClass->TakeLongHold())
        ResetAnswer();
    GiveWayToMessages();
}

void HudPage::GiveWayToMessages() const {
    // A short message comes up where the notices above the board stand; they wait until it has gone.
    const TutorialUIManager* hub = Hub();
    // Fading leaves the notices' active state alone. GoldenTilePopUp and CanUseRivalTile can
    // switch them meanwhile, and the right ones reappear afterwards.
    const double alpha = hub && hub->GameMessagePopUp->IsShowing() ? 0 : 1;
    for (Node* notice : {goldenTilePopUp, canUseRivalTilePopUp})
        notice->SetGroupAlpha(alpha);
}

void HudPage::ResetData() {
    mTimeOutIcon->Set(0);
    ResetAnswer();
    timerClass->Reset();
    mEmojie->root->SetActive(false);
    mPremadeText->root->SetActive(false);
    coinTxt->SetText("0");
}

void HudPage::InitSocket() {
    popUp->SetActive(false);
    for (Animator* element : socketElements)
        element->SetActive(true);
    mHintBtn->SetActive(false);
    // Takes the place of Send on the same key, so this must run after InitButtons.
    answerClass->mSendBtn->onClick.Set(this, [this] { SendSocket(); });
    const auto* profile = Service::Profile::ProfileService::Instance();
    myNameTxt->SetText(profile->GetDisplayName());
    myAvatarImg->SetSprite(OwnAvatar(myAvatarImg->Sprite()));
    // Only step03 names the first rival; any other step gets the second.
    rivalNameTxt->SetText(Localize(Manager()->CurrentStep() == Steps::step03 ? "TITLE_TUTORIAL_FIRST_RIVAL"
                                                                             : "TITLE_TUTORIAL_SECOND_RIVAL"));
}

void HudPage::ShowLoading(bool active) const {
    board->TurnOnOffCollider(!active);
    // The board is blocked either way, but this sign stays off while the loading pop-up is already
    // up, so that two are not shown at once.
    LoadingHudGO->SetActive(active && !Hub()->LoadingPopUp.IsShowing());
}

// With active false the hand goes but the panel stays in front.
void HudPage::AnswerHand(bool active) const {
    if (active)
        mAnswerPnl->BringToFront();
    answerHand->SetActive(active);
}

// Taps are off while the arrow unfolds for one second and folds for another. They return in the
// closing callback, which also puts the hand beside the castle and shows pin and text.
void HudPage::ShowArrow() {
    TurnOnOffPinPanel(true);
    mArrow->SetActive(true);
    mArrow->SetLocalScale(Folded);
    TurnOnOffPin(false);
    board->TurnOnOffCollider(false);
    board->ChangeLayer(RivalCastleModel);
    // A run still under way is stopped first; otherwise its callback would give taps back and hide
    // the arrow in the middle of the new run.
    _arrow.Kill();
    _arrow = Animate::NewSequence(this)
                 .Append(Animate::Scale(mArrow, 1, ArrowSeconds))
                 .Append(Animate::Scale(mArrow, Folded, ArrowSeconds))
                 .AppendCallback([this] {
                     board->TurnOnOffCollider(true);
                     board->HandOnTile(NearRivalModel, true);
                     mArrow->SetActive(false);
                     TurnOnOffPin(true);
                     TurnOnOffText(true);
                 });
}

void HudPage::PresentHeader(bool active) const {
    socketElements.at(0)->Play(active ? "Heart" : "Idle");
}

void HudPage::PresentTimeBar(bool active) const {
    socketElements.at(1)->Play(active ? "Heart" : "Idle");
}

void HudPage::UpdateCurrency(int coins) {
    // An unchanged amount returns before the effects. With coinCount at 0, a first call with 0
    // shows nothing, while 25 plays the particles and the animation.
    if (coins == coinCount)
        return;
    ParticleManager::Instance()->CoinIncreaseHud();
    coinCount = coins;
    coinTxt->SetText(MoneyFormat(coins));
    mCoinAnimator->Play("Show");
}

void HudPage::TimeOutPlayer(int count) const {
    if (mTimeOutIcon->Reveal(count) > 0)
        Hub()->PopUpTimeOutHandler->Show(*Manager()->tutorialSteps->LoseTurn, false);
}

void HudPage::ShowRivalEmoji(const QString& code) const {
    const auto* catalogue = EmojiesRefrence::Instance();
    // The prefix alone decides which list is searched. An unknown code that starts with it ends
    // here and is not tried as a premade text.
    if (code.startsWith("EMOJI_")) {
        if (const CosmeticRef item = catalogue->GetEmojiItemByName(code))
            mEmojie->ShowEmoji(*item);
    } else if (const CosmeticRef item = catalogue->GetChatItemByName(code)) {
        mPremadeText->ShowPremadeText(*item);
    }
}

void HudPage::CheckForTurnOnOffBtn() const {
    const auto* manager = Manager();
    if (!manager || InForcedWord())
        return;
    // Answer returns by value; the const reference keeps that temporary alive to the end of the
    // method.
    const QString& word = Answer();
    const bool free = !manager->useHint;
    // On the player's own turn with no hint pending, "A" leaves the key off and "AB" turns it on.
    answerClass->mSendBtn->SetInteractable(free && word.size() >= ShortestWord && IsMyTurn());
    const bool serverGame = manager->CurrentStep() > Steps::step02;
    // In a server game the clear key follows the turn. In a local game it follows the index, so at
    // index 0 of step02 it stays off even with letters in the line.
    answerClass->mClearBtn->SetInteractable(free && !word.isEmpty() &&
                                            (serverGame ? IsMyTurn() : manager->CurrentIndex() > 0));
}

void HudPage::SetAnswer(const QString& letter, int cell) {
    // A second tap on a held cell ends here, before it can move the hand or be reported.
    if (answerClass->Holds(cell))
        return;
    auto* manager = Manager();
    // Guidance goes by the cell tapped: 15 forces place 16 and raises 33 again, 18 forces 31 and
    // raises 33 and 16, and 6 ends the forcing and raises all three. Letters already taken are
    // raised after the force call, so that they stand out beside the next one. Another cell does
    // not move the hand, but its letter is still added below.
    if (InForcedWord()) {
        if (cell == FirstForcedCell) {
            FirstGameEvent("Select_First_Word_Action_Success");
            manager->FirstGameForce(SecondForcedModel);
            board->ChangeLayer(FirstForcedModel);
            FirstGameEvent("Second_Word_Action_Info");
        } else if (cell == SecondForcedCell) {
            Report("Tutorial_First_Game", {{"Sequence_ID", "14"}, {"Step_Name", "Second_Word_Action_Success"}});
            manager->FirstGameForce(LastForcedModel);
            board->ChangeLayer(FirstForcedModel);
            board->ChangeLayer(SecondForcedModel);
            FirstGameEvent("Third_Word_Action_Info");
        } else if (cell == LastForcedCell) {
            FirstGameEvent("Third_Word_Action_Success");
            manager->EndFirstForce();
            for (const int model : {FirstForcedModel, SecondForcedModel, LastForcedModel})
                board->ChangeLayer(model);
        }
    }
    answerClass->Append(letter, cell);
    CheckForTurnOnOffBtn();
    // Reported after Append, so that the word already contains the new letter.
    Report("Tutorial_Letter_Selected", {{"Sequence_ID", "20"},
                                        {"Letter_Positions", TextOf(cell)},
                                        {"Letter", letter},
                                        {"Word_After_Letter_Selection", Answer()},
                                        {"Step", NameOf(manager->CurrentStep())},
                                        {"Index", TextOf(manager->CurrentIndex())}});
}

// The line must have let go of the forced cells before the player taps again, because SetAnswer
// ignores a held cell and the hand would not move on.
void HudPage::ForceFirstWordAgain() const {
    auto* manager = Manager();
    manager->CanUseDynamicHint(false);
    answerClass->mSendBtn->SetInteractable(false);
    manager->FirstGameForce(FirstForcedModel);
}

// The cell identifies the entry, as the same letter may stand in the word twice. If the cell was
// not in the line, the keys stay as they are.
void HudPage::RemoveWord(const QString&, int cell) {
    if (answerClass->Remove(cell))
        CheckForTurnOnOffBtn();
}

void HudPage::Clear() {
    PlaySFX(SFX::BackSpace);
    const auto* manager = Manager();
    Report("Back_Space_Used", {{"Turn", TextOf(manager->WhosTurn)}, {"Description", TextOf(manager->timer())}});
    answerClass->RemoveLast();
    // The keys depend on the length that is left: going from two letters to one puts the send key
    // off again.
    CheckForTurnOnOffBtn();
}

void HudPage::Send() {
    auto* manager = Manager();
    if (manager->useHint)
        return;
    PlayClick();
    // Both keys go off before the check, so a second click cannot send the word twice, and a key
    // state set during CheckAnswer is not overwritten here.
    answerClass->mClearBtn->SetInteractable(false);
    answerClass->mSendBtn->SetInteractable(false);
    manager->CheckAnswer(Answer(), SelectedList());
    Hub()->BlockPage(false);
}

// The server games' counterpart of Send; it leaves the block page as it is.
void HudPage::SendSocket() {
    PlayClick();
    answerClass->mClearBtn->SetInteractable(false);
    answerClass->mSendBtn->SetInteractable(false);
    Manager()->CheckAnswer(Answer(), SelectedList());
}

void HudPage::GetHint() {
    // The first word is shown letter by letter; a hint would only get in its way.
    if (InForcedWord())
        return;
    mHintBtn->SetInteractable(false);
    Manager()->GetHint(false);
    // The button comes back after the six seconds of HintCoolDown, whether or not a hint has
    // arrived by then.
    ActionScheduler::Instance()->CallAction(Guard([this] { mHintBtn->SetInteractable(true); }), HintCoolDown, false);
}

// On the rival's turn the tap brings up a message and the cover stays. If the cover is still up on
// the player's own turn, the tap removes it and makes the tiles tappable again, so the board
// cannot stay locked.
void HudPage::BlockPage() {
    if (!IsMyTurn()) {
        Hub()->NotYourTurn();
        return;
    }
    board->TurnOnOffCollider(true);
    mBlock->SetActive(false);
}

} // namespace Tessaron::Tutorial
