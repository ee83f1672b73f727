/*
 * Runs the two local games of step01 and step02, in which the server only checks words and
 * suggests hints, and leads from them into the socket game. A word goes from CheckAnswer to
 * AnswerAction, or to AnswerNotHad if no reply is had; a correct one moves the step on after a
 * short delay and tests for the win, which leads through EndLocalGame to AfterLocalGameEnd. The
 * word and its cells wait in answer and selectedList meanwhile, and checkingAnswer keeps a second
 * word out. endGame silences delayed actions that come due after a win.
 */
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/text/TextOf.h"
#include "server/config/GameConfigs.h"
#include "server/legacy/ReplyTo.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/board/TutorialBoardController.h"
#include "tutorial/hud/HudPage.h"
#include "tutorial/pages/SplashPage.h"
#include "tutorial/pages/TutorialEndGamePopUp.h"
#include "tutorial/ui/TutorialHub.h"
#include "tutorial/ui/TutorialPopUpHandler.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

using InGame::ItemState;

namespace {

// Seconds before the player's own castle is raised. RivalBasePresentation or EndPresentation may
// come sooner and must then cancel it.
constexpr double PresentationDelay = 1;
constexpr double BlockPageFade = 1;
/// The word that the first free turn offers before the player has asked the server for anything.
const std::vector<int> FirstOfferedWord{23, 26, 22};
constexpr int EndPopUpMessageSize = 50;

// The owner decides what can cancel the action: one given to _ownCastlePresentation falls away
// when that scope ends, while one given to the manager does not depend on it.
void Later(Scope& owner, double seconds, Action action) {
    ActionScheduler::Instance()->CallAction(owner.Guard(std::move(action)), seconds, false);
}

void SendFirstGame(const QString& stepName) {
    AnalyticsManager::Instance()->SendEvent("Tutorial_First_Game", {{"Step_Name", stepName}});
}

} // namespace

void TutorialManager::MyBasePresentation() {
    BoardController()->SetActive(true);
    Later(_ownCastlePresentation, PresentationDelay, [this] {
        BoardController()->MyBasePresentation(true);
        Hub()->BlockPageAlpha(true, BlockPageFade, {});
    });
}

void TutorialManager::RivalBasePresentation() {
    // Raised late, the own castle would cover the letters of the forced word and keep them from taps.
    _ownCastlePresentation.EndScope();
    BoardController()->MyBasePresentation(false);
    BoardController()->RivalBasePresentation(true);
}

void TutorialManager::EndPresentation() {
    // Ends the scope as well as lowering the castle, since the raising may still be pending and
    // would otherwise come after the presentation is over.
    _ownCastlePresentation.EndScope();
    BoardController()->MyBasePresentation(false);
    BoardController()->RivalBasePresentation(false);
}

void TutorialManager::StartFirstGame() {
    BoardController()->SetActive(true);
    BoardController()->ObtainedKeys.clear();
    BoardController()->RefreshBoardData(GameConfigs::Instance()->GetTutorialBoard(static_cast<int>(CurrentStep())));
    Hud()->TurnOnPnl(true);
}

void TutorialManager::FirstGameForce(int model) {
    Hub()->BlockPage(true);
    BoardController()->ForceTile(model, true);
}

// The letters are switched off once the forced word is laid, which leaves sending it as the way
// on. This is why a refusal or a lost reply has to call ForceFirstWordAgain.
void TutorialManager::EndFirstForce() {
    BoardController()->TurnOffAllTiles();
    CanUseDynamicHint(true);
    Hud()->AnswerHand(true);
    Hud()->EnableSend(true);
    SendFirstGame("Submit_Word_Action_Info");
}

void TutorialManager::EndSecondForce() {
    Hub()->BlockPage(false);
    BoardController()->TurnOffAllTiles();
    BoardController()->TurnOnOffCollider(true);
}

// Sends one word at a time. checkingAnswer and the tile lock are both released in AnswerAction and
// in AnswerNotHad, so any further way for the request to end must release them too.
void TutorialManager::CheckAnswer(const QString& word, const Cells& cells) {
    if (IsServerGame()) {
        CheckAnswerOnSocket(word, cells);
        return;
    }
    if (checkingAnswer)
        return;
    Hud()->AnswerHand(false);
    answer = word;
    SendFirstGame("Submit_Word_Action_Info");
    BoardController()->TurnOnOffCollider(false);
    // Kept because AnswerAction takes just the error code from the reply; the cells to mark as
    // obtained come from here.
    selectedList = cells;
    // Noted at the moment of sending, because an accepted word changes the board before
    // SendFailAnalytics reads it.
    checkGoldenTile = BoardController()->GoldenCellUsable(true);
    checkingAnswer = true;
    Server::ServerManager::Instance()->CommandCheckWordValidate(
        word, {Guard([this](const Json& reply) { AnswerAction(reply); }), Guard([this] { AnswerNotHad(); })});
    Hub()->BoardBlock(false);
    if (CurrentStep() == Steps::step01 && CurrentIndex() == 0) {
        SendFirstGame("Submit_Click_Action_Success");
        BoardController()->TurnOffAllTiles();
    } else if (CurrentStep() == Steps::step01 && CurrentIndex() == 1) {
        SendFirstGame("First_Submit_Click");
    }
}

void TutorialManager::AnswerAction(const Json& reply) {
    // Counts every reply, refused words included, whereas counter below counts accepted words.
    ++answerActionCounter;
    checkingAnswer = false;
    BoardController()->TurnOnOffCollider(true);
    const bool correct = Server::ErrorCodeOf(reply) == 0;

    // A copy, since answer may already hold a newer word when the report goes out half a second
    // later.
    const QString word = answer;
    // The other values are read when the report runs. At 0.5 seconds it comes after
    // NextIndexAfterCorrectWord at 0.2, so Winning_Move is already true if this word ended the
    // game.
    Later(*this, 0.5, [this, correct, word] {
        TextMap parameters;
        parameters.Set("Is_Correct", TextOf(correct));
        parameters.Set("Word", word);
        parameters.Set("Turn", TextOf(WhosTurn));
        parameters.Set("Word_Length", TextOf(int(word.size())));
        parameters.Set("Winning_Move", TextOf(endGame));
        parameters.Set("Time_Remained", TextOf(timer()));
        parameters.Set("Tutorial_Correct_Words_Submitted", TextOf(counter));
        parameters.Set("Step", NameOf(CurrentStep()));
        AnalyticsManager::Instance()->SendEvent("Submit_Response", parameters);
    });
    // Also later than the win check at 0.2 seconds, so a winning word is not reported as a
    // failure.
    Later(*this, 0.6, [this, correct] { SendFailAnalytics(correct); });

    if (!correct) {
        Hud()->ResetAnswer();
        PlaySFX(SFX::WrongWord);
        if (CurrentStep() == Steps::step01 && CurrentIndex() == 1) {
            SendFirstGame("First_Submit_Reject");
            Hub()->WrongAnswer();
        } else {
            Hub()->WrongAnswer(word);
        }
        // The forced word's letters were switched off when it was sent; without them there is no way on.
        if (CurrentStep() == Steps::step01 && CurrentIndex() == 0)
            Hud()->ForceFirstWordAgain();
        return;
    }

    if (answerActionCounter == 2)
        SendFirstGame("First_Correct_Word_Submit");
    ++counter;
    Hub()->CorrectAnswer(word);
    // Cells listed in ConnectedOnlyCells are left to the board's own check, while the others count
    // as obtained at once. The keys go in before the board is refreshed below, and both come
    // before the win check.
    for (const int cell : selectedList) {
        if (std::ranges::find(ConnectedOnlyCells, cell) != ConnectedOnlyCells.end())
            BoardController()->CheckForAddToObatinedList(cell);
        else
            BoardController()->ObtainedKeys.insert(cell);
    }
    PlaySFX(SFX::CorrectWord);
    Later(*this, 0.2, [this] { NextIndexAfterCorrectWord(); });
    Hud()->ResetAnswer();
    BoardController()->RefreshBoardData(GameConfigs::Instance()->GetTutorialBoard(static_cast<int>(CurrentStep())));
    // Runs after the win check at 0.2 seconds, so a game that has just been won no longer points
    // out the golden tile.
    Later(*this, 1, [this] { CheckGoldenTile(); });

    // The index is still 0 here, because NextIndex is called from the delayed action above.
    if (CurrentStep() == Steps::step01 && CurrentIndex() == 0) {
        Hud()->ShowArrow();
        AnalyticsManager::Instance()->SendEvent("Action_Info",
                                                {{"Sequence_ID", "19"}, {"Description", "Make_A_Word_On_Your_Own"}});
    }
}

// Takes the place of AnswerAction when no reply is had. The word counts neither as refused nor as
// answered, so no counter moves and no wrong-word bubble shows.
void TutorialManager::AnswerNotHad() {
    checkingAnswer = false;
    BoardController()->TurnOnOffCollider(true);
    // The forced word's letters were switched off when it was sent, so it is led through again; any other word may
    // simply be sent again.
    if (CurrentStep() == Steps::step01 && CurrentIndex() == 0) {
        Hud()->ResetAnswer();
        Hud()->ForceFirstWordAgain();
    } else {
        Hud()->CheckForTurnOnOffBtn();
    }
}

// Reports a word that left the game unfinished although a golden cell was usable when it was sent.
// Accepted and refused words both qualify, and Is_Correct tells them apart.
void TutorialManager::SendFailAnalytics(bool correct) const {
    const bool first = CurrentStep() == Steps::step01;
    if ((!first && CurrentStep() != Steps::step02) || endGame || !checkGoldenTile)
        return;
    TextMap parameters;
    parameters.Set("Sequence_ID", first ? "22-2" : "25-2");
    parameters.Set("Description", first ? "First_Game_Fail_To_Win" : "Second_Game_Fail_To_Win");
    parameters.Set("Word", answer);
    parameters.Set("Is_Correct", TextOf(correct));
    parameters.Set("Turn", TextOf(WhosTurn));
    parameters.Set("Word_Length", TextOf(int(answer.size())));
    parameters.Set("Fail_To_Use_Golden_Tiles", "True");
    parameters.Set("Tutorial_Correct_Words_Submitted", TextOf(counter));
    AnalyticsManager::Instance()->SendEvent("Action_Fail", parameters);
}

// The step moves on before the win check, so a winning word has already advanced the index when
// EndLocalGame starts. selectedList can be cleared here because AnswerAction has finished with it.
void TutorialManager::NextIndexAfterCorrectWord() {
    tutorialSteps->NextIndex();
    if (!endGame) {
        if (auto* bubble = tutorialSteps->GetCurrentStepDetails()) {
            // Its praise names the word as the server's board spelt it.
            bubble->arguments = {{"Word", answer}};
            Hub()->CommonPopUpHandler->Show(*bubble, false);
        }
    }
    selectedList.clear();
    CheckForEndGameOffline();
    if (CurrentStep() == Steps::step01 && counter == 2)
        SendFirstGame("First_Submit_Accept");
}

void TutorialManager::CheckGoldenTile() {
    const bool local = CurrentStep() == Steps::step01 || CurrentStep() == Steps::step02;
    if (!local || endGame || !BoardController()->GoldenCellUsable(false))
        return;
    AnalyticsManager::Instance()->SendEvent(
        "Action_Info",
        {{"Sequence_ID", CurrentStep() == Steps::step01 ? "22-1" : "25-1"}, {"Description", "Use_Golden_Tile"}});
    HighlightNearBase(true);
}

// The game is won as soon as one tile next to the far castle is obtained; how many others are does
// not matter. endGame makes sure that the win is handled once.
void TutorialManager::CheckForEndGameOffline() {
    if (CurrentStep() != Steps::step01 && CurrentStep() != Steps::step02)
        return;
    const auto neighbours = BoardController()->FarCastle()->GetNeighborsList();
    const bool reached =
        std::ranges::any_of(neighbours, [](const auto* tile) { return tile->TileState() == ItemState::Obtained; });
    if (!reached || endGame)
        return;
    Hud()->AnswerHand(false);
    Hud()->TurnOnOffPinPanel(false);
    Hub()->BoardBlock(false);
    BoardController()->TurnOffAllTiles();
    // Set before the wave starts, as the closing scene waits for the wave's callback and the
    // delayed reports and golden tile check may run in between.
    endGame = true;
    counter = 0;
    if (CurrentStep() == Steps::step01)
        AnalyticsManager::Instance()->SendEvent("First_Game_Finished");
    BoardController()->WaveEffect(true, Guard([this] { Run(EndLocalGame()); }));
    AnalyticsManager::Instance()->SendEvent("Game_Finished");
}

// The delays add up to 0.2 + 1 + 2.3 = 3.5 real seconds before the popup shows. The step does not
// change here; the popup's callback moves it on.
Task<> TutorialManager::EndLocalGame() {
    Hud()->TurnOnOffText(false);
    CanUseDynamicHint(false);
    BoardController()->TurnOnOffCollider(false);
    Hub()->CommonPopUpHandler->Hide();
    co_await Delay(0.2, TimeKind::Real);
    Hub()->EndGameBaseAnim(true);
    BoardController()->TurnOffOnBase(ItemState::Base1, false);
    ParticleManager::Instance()->WinGame();
    ParticleManager::Instance()->RedExplosion();
    PlaySFX(SFX::WinMatch);
    co_await Delay(1, TimeKind::Real);
    BoardController()->HideGoldenArrows();
    co_await Delay(2.3, TimeKind::Real);
    Hud()->GoldenTilePopUp(false);
    Hud()->DefaultAnswerPnlPosition();
    const bool first = CurrentStep() == Steps::step01;
    Hub()->TutorialEndGamePopUp->Show(first ? "آفرین! کارت حرف نداشت" : "آفرین! بازم برنده شدی",
                                      static_cast<int>(CurrentStep()), Guard([this] { AfterLocalGameEnd(); }),
                                      "بریم بعدی !", EndPopUpMessageSize);
}

void TutorialManager::AfterLocalGameEnd() {
    const bool skip = CurrentStep() == Steps::step01 && Hub()->SplashPage->SkipStep2();
    // Adding 1 relies on the steps having consecutive values: step02 leads to step03, and step01
    // gets there directly when SkipStep2 says so. Everything below already reads the new step.
    tutorialSteps->SetStep(skip ? Steps::step03 : static_cast<Steps>(static_cast<int>(CurrentStep()) + 1));
    BoardController()->ResetData();
    BoardController()->TurnOffOnBase(ItemState::Base1, true);
    if (auto* bubble = tutorialSteps->GetCurrentStepDetails())
        Hub()->CommonPopUpHandler->Show(*bubble, false);
    Hub()->TutorialEndGamePopUp->Hide();
    if (CurrentStep() == Steps::step03) {
        // The bubble shown just above for the new step is taken down again, since the server game
        // starts at once.
        Hub()->CommonPopUpHandler->Hide();
        StartSocketGame();
    }
    Hub()->ResetHud();
}

void TutorialManager::StartSecondGame() {
    // The flag is left over from the first win. Still set, it would stop CheckForEndGameOffline,
    // and the second game could not be won.
    endGame = false;
    BoardController()->ObtainedKeys.clear();
    BoardController()->RefreshBoardData(GameConfigs::Instance()->GetTutorialBoard(1));
    tutorialSteps->ResetData();
    BoardController()->TurnOnOffCollider(true);
    CanUseDynamicHint(true);
    HighlightNearBase(true);
    Hud()->TurnOnOffText(true);
    AnalyticsManager::Instance()->SendEvent("PopUp_Continue",
                                            {{"Sequence_ID", "25"}, {"Description", "Make_Words_Reach_Enemy"}});
}

// In a server game a hint pressed by the player goes over the socket, while a dynamic one takes
// the path below. Both share the useHint lock, so only one hint is under way at a time.
void TutorialManager::GetHint(bool dynamic) {
    if (IsServerGame() && !dynamic) {
        GetHintOnSocket();
        return;
    }
    if (WhosTurn != 0 || useHint)
        return;
    mPreventRefreshBoard = true;
    useHint = true;
    // The first free turn has a fixed word, so no request is made and the lock is released
    // straight away.
    if (CurrentStep() == Steps::step01 && CurrentIndex() == 1) {
        BoardController()->DynamicHint(FirstOfferedWord, {});
        useHint = false;
        return;
    }
    const QString body = HintBody();
    if (body.isEmpty()) {
        useHint = false;
        return;
    }
    Server::ServerManager::Instance()->CommandGetOptionalHint(
        body, {Guard([this](const Json& reply) { HintAction(reply); }), Guard([this] { useHint = false; })});
}

// The JSON is joined as text, so GetBoardForHint has to return a complete JSON value; nothing here
// quotes or escapes it.
QString TutorialManager::HintBody() const {
    return R"({"side":1 ,"aiLevel":19 ,"state":)" + BoardController()->GetBoardForHint() + "}";
}

void TutorialManager::HintAction(const Json& reply) {
    if (reply.IsNull()) {
        mPreventRefreshBoard = false;
        return;
    }
    if (Server::ErrorCodeOf(reply) != 0) {
        useHint = false;
        return;
    }
    std::vector<int> cells;
    for (const Json& cell : reply["results"].Unwrapped().Items())
        cells.push_back(cell.ToInt());
    // The lock outlasts the reply: it opens when the board calls back from showing the hint, and
    // the button is brought up to date then.
    BoardController()->DynamicHint(cells, Guard([this] {
                                       useHint = false;
                                       Hud()->CheckForTurnOnOffBtn();
                                   }));
}

// Checks an unsent word without playing it: the reply affects only the send button, the tiles'
// touch and the hint popup, never counter or ObtainedKeys. It gives way to a sent word that is
// still waiting for its verdict.
void TutorialManager::DynamicCheckAnswer(const QString& word) {
    if (checkingAnswer || checkingIdleAnswer)
        return;
    // A check of its own, so that the player's send while it is out is not lost.
    checkingIdleAnswer = true;
    Server::ServerManager::Instance()->CommandCheckWordValidate(
        word,
        {Guard([this](const Json& reply) { IdleAnswerAction(reply); }), Guard([this] { checkingIdleAnswer = false; })});
}

void TutorialManager::IdleAnswerAction(const Json& reply) {
    checkingIdleAnswer = false;
    // A word sent meanwhile has a verdict of its own, and its letters stay still until then.
    if (checkingAnswer)
        return;
    BoardController()->TurnOnOffCollider(true);
    const bool valid = Server::ErrorCodeOf(reply) == 0;
    // Sending is offered for a valid word and withdrawn for an invalid one; the hint popup stays
    // up in the second case.
    Hud()->AnswerHand(valid);
    if (valid)
        Hub()->PopUpHintHandler->Hide();
}

} // namespace Tessaron::Tutorial
