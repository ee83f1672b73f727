#pragma once

#include "match/hud/chat/EmojiClass.h"
#include "match/hud/parts/AnswerLine.h"
#include "match/hud/parts/TimeOutMarks.h"
#include "match/hud/parts/TurnTimer.h"
#include "platform/animation/Animation.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/board/TutorialBoardController.h"

namespace Tessaron::Tutorial {

/// The word being built in the tutorial. Its keys follow the tutorial's rules.
class TutorialAnswerLine : public Tessaron::UI::Hud::AnswerLine {
    Q_OBJECT
    QML_ELEMENT

public:
    void RefreshKeys() override;

    using AnswerLine::Append;
    using AnswerLine::Forget;
    using AnswerLine::Remove;
    using AnswerLine::RemoveLast;
    using AnswerLine::TakeLongHold;
};

/// The tutorial's turn timer, which runs only while a server game is under way and in step.
class TutorialTimer : public Tessaron::UI::Hud::TurnTimer {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetTimer(int seconds);

private:
    void Update() override;
};

/// The in-game screen of the tutorial: the brief, the castles' presentation, the answer line, the hint, the timer and
/// the pointers at the rival's castle.
class HudPage : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TutorialHud)

public:
    SCENE_REF(Node, root)
    SCENE_REF(Tessaron::Tutorial::TutorialBoardController, board)
    /// The brief's bubble.
    SCENE_REF(Tessaron::Tutorial::StepsController, secondStepMsg)
    SCENE_REF(Tessaron::Tutorial::TutorialAnswerLine, answerClass)
    SCENE_REF(Tessaron::Tutorial::TutorialTimer, timerClass)
    SCENE_REF(Node, mAnswerPnl)
    SCENE_REF(Button, mHintBtn)
    SCENE_REF(Node, answerHand)
    SCENE_REF(Node, goldenTilePopUp)
    SCENE_REF(Node, canUseRivalTilePopUp)
    SCENE_REF_AS(Node, LoadingHudGO, loadingHudGO)
    /// Hidden once a server game starts.
    SCENE_REF(Node, popUp)
    /// Shown only in server games: the players' header, then the time bar.
    SCENE_LIST(Animator, socketElements)
    SCENE_REF(Tessaron::UI::Hud::TimeOutMarks, mTimeOutIcon)
    SCENE_REF(Node, mArrow)
    SCENE_REF(Node, mPin)
    SCENE_REF(Node, mTargetText)
    SCENE_REF(Node, mPinPannel)
    /// Keeps taps off the board on the rival's turn.
    SCENE_REF(Button, mBlock)
    SCENE_REF(Image, myAvatarImg)
    SCENE_REF(Text, myNameTxt)
    SCENE_REF(Text, rivalNameTxt)
    SCENE_REF(Text, coinTxt)
    SCENE_REF(Animator, mCoinAnimator)
    /// The rival's emoji and premade-text bubbles.
    SCENE_REF(Tessaron::UI::Hud::EmojiClass, mEmojie)
    SCENE_REF(Tessaron::UI::Hud::EmojiClass, mPremadeText)
    /// The full-screen block page over the board, and its picture that fades.
    SCENE_REF(Button, blockGo)
    SCENE_REF(Image, blockImg)
    /// The dark overlay over the board.
    SCENE_REF(Image, boardBlockGo)
    /// The castle end animation: the winner's tile drops onto the fallen castle.
    SCENE_REF(Animator, mBaseAnim)
    SCENE_REF(Image, mBaseImg)
    SCENE_REF(Button, mForceHintBtn)
    /// The hint of the server games.
    SCENE_REF(Button, mServerHintBtn)
    SCENE_REF(Node, myShine)
    SCENE_REF(Node, rivalShine)
    /// The blinking "connecting" line.
    SCENE_REF(Node, connectionTxt)
    SCENE_REF(Tessaron::Tutorial::DynamicHint, dynamicHintClass)

    int coinCount = 0;

    void Init();
    void Show() const { root->SetActive(true); }
    bool IsShowing() const override { return root->ActiveSelf(); }
    void ResetData();
    void InitSocket();

    void ShowLoading(bool active) const;
    bool IsLoadingShowing() const { return LoadingHudGO->ActiveSelf(); }
    void EnableSend(bool on) const { answerClass->mSendBtn->SetInteractable(on); }
    void TurnOnOffPinPanel(bool on) const { mPinPannel->SetActive(on); }
    void TurnOnOffText(bool on) const { mTargetText->SetActive(on); }
    void TurnOnOffPin(bool on) const { mPin->SetActive(on); }
    void TurnOnPnl(bool on) const { mAnswerPnl->SetActive(on); }
    void AnswerHand(bool active) const;
    void DefaultAnswerPnlPosition() const { mAnswerPnl->ResetPosition(); }
    void GoldenTilePopUp(bool on) const { goldenTilePopUp->SetActive(on); }
    void CanUseRivalTile(bool on) const { canUseRivalTilePopUp->SetActive(on); }
    QString Answer() const { return answerClass->Answer(); }
    const std::vector<int>& SelectedList() const { return answerClass->SelectedList(); }
    void ShowArrow();
    void PresentHeader(bool active) const;
    void PresentTimeBar(bool active) const;
    void TurnOnOffBlockPage(bool on) const { mBlock->SetActive(on); }
    void UpdateCurrency(int coins);
    void TimeOutPlayer(int count) const;
    /// An emoji when the code is one, else a premade text. Codes the catalogue does not know are passed over.
    void ShowRivalEmoji(const QString& code) const;

    void CheckForTurnOnOffBtn() const;
    void ResetAnswer() const { answerClass->ResetAnswer(); }
    void SetAnswer(const QString& letter, int cell);
    /// The hand leads through the forced word once more, from its first letter.
    void ForceFirstWordAgain() const;
    void RemoveWord(const QString& letter, int cell);

private:
    void OnCreated() override;
    void Update() override;
    void GiveWayToMessages() const;
    void InitButtons();
    void Continue();
    void PresentRivalCastle();
    void EndPresentation();
    void Clear();
    void Send();
    void SendSocket();
    void GetHint();
    void BlockPage();

    Animation _arrow;
};

} // namespace Tessaron::Tutorial
