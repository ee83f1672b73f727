#pragma once

#include "foundation/ui/PageManager.h"
#include "match/board/BoardController.h"
#include "match/hud/parts/AnswerClass.h"
#include "match/hud/parts/BoardClass.h"
#include "match/hud/parts/GameInfo.h"
#include "match/hud/parts/PlayerInfo.h"
#include "match/hud/parts/TimerClass.h"

namespace Tessaron::UI {

/// The screen of a match: the two players, the timer, the answer line and the power-ups around the board.
class HudPage : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using PlayerData = HudPlayerData;

    SCENE_REF(Tessaron::InGame::Controller::BoardController, boardController)
    SCENE_REF(Tessaron::UI::Hud::AnswerClass, answerClass)
    SCENE_REF(Tessaron::UI::Hud::TimerClass, timerClass)
    SCENE_REF(Tessaron::UI::Hud::BoardClass, board)
    /// The local player's card, and the rival's.
    SCENE_REF(Tessaron::UI::Hud::PlayerInfo, mPlayer1)
    SCENE_REF(Tessaron::UI::Hud::PlayerInfo, mPlayer2)
    SCENE_REF(Tessaron::UI::Hud::GameInfo, mGameInfo)
    /// These pop in one after another when a match starts.
    SCENE_LIST(Node, items)
    /// Covers the board outside the player's turn.
    SCENE_REF(Button, mBlock)
    /// Stands in for the device's back key.
    SCENE_REF(Button, giveUpBtn)
    SCENE_REF(Text, mGameInfoTxt)
    /// The winner's tile, which takes the place of the fallen castle.
    SCENE_REF(Animator, mBaseAnim)
    SCENE_REF(Image, mBaseImg)
    SCENE_REF(Tessaron::BoardItemSetting, boardItemSetting)
    SCENE_REF(Node, connectionTxt)
    SCENE_REF(Node, prepareTxt)

    /// Shows the page for a new match.
    void Initialize();
    void ResetHud();

    void SetPlayer(const PlayerData& own, const PlayerData& rival) const;
    void SetGameInfo(int coins, int cups, bool first) const { mGameInfo->Set(coins, cups, first); }
    void SetGameInfo(const QString& line) const { mGameInfoTxt->SetText(line); }

    // The turn

    void SetTimer(int seconds) const { timerClass->SetTimer(seconds); }
    void SetPassedTime(double seconds) const { timerClass->SetPassedTime(seconds); }
    double RemainTime() const { return timerClass->RemainTime(); }
    void CheckTurn() const;
    void TurnOnOffBlockPage(bool on) const { mBlock->SetActive(on); }
    void TimeOutPlayer(int count) const { mPlayer1->TimeOut(count); }
    void RivalTimeOut(int count) const { mPlayer2->TimeOut(count); }
    /// How many time-out marks the own card has, shown or not.
    int RemainLife() const { return static_cast<int>(mPlayer1->timeOutMarks->mTimeOutIcon.size()); }
    void EndGameBaseAnim(bool win) const;

    // The answer

    void SetAnswer(const QString& letter, int cell) const { answerClass->SetAnswer(letter, cell); }
    void RemoveWord(int cell) const { answerClass->RemoveWord(cell); }
    void ResetAnswer() const { answerClass->ResetAnswer(); }
    const std::vector<int>& SelectedList() const { return answerClass->SelectedList(); }

    // The connection

    void ShowLoading(bool on) const { board->mLoading->SetActive(on); }
    bool IsShowingLoading() const { return board->mLoading->ActiveSelf(); }
    void ShowConnectionText(bool on);
    void PrepareGame(bool on);
    void PoorConnection(bool on) const { mPlayer1->PoorConnectionActivate(on, -1); }
    /// With -1 seconds there is no countdown.
    void RivalConnectionLost(bool on, double seconds) const { mPlayer2->PoorConnectionActivate(on, seconds); }
    /// Whether the chat panel or the connection text keeps taps from the tiles.
    bool CoversBoard() const { return mPlayer1->mChat->IsShowing() || connectionTxt->ActiveSelf(); }

    // Chat

    void ShowEmoji(const CosmeticRef& item) const { mPlayer1->ShowItem(item); }
    void ShowRivalEmoji(const CosmeticRef& item) const { mPlayer2->ShowItem(item); }
    void HideChatPnl() const { mPlayer1->HideChatPnl(); }
    void ChatBtnCoolDown();

private:
    void OnCreated() override;
    void Update() override;

    void PopIn();
    void BlockPage() const;

    Sequence sequence;
    Animation connectionTweener;
    Animation prepareTweener;
};

} // namespace Tessaron::UI
