/*
 * Runs one tile of the board: it turns a cell string into a state, a letter and a picture, and
 * turns touches into changes of the answer. A redraw goes through SetInfo and Apply to ShowCell,
 * which also remembers what was shown so that the next redraw can tell whether anything changed. A
 * touch goes through OnTouched and OnTap to ToggleSelection, which reports the letter and has the
 * board work out the joins again. Castles ignore cell strings and keep the state that Join gave
 * them.
 */
#include "match/board/BoardItemController.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/board/BoardBase.h"
#include "match/board/Sides.h"
#include "match/board/TutorialLink.h"
#include "match/hud/HudPage.h"

namespace Tessaron::InGame {

namespace {

constexpr double LaserDelay = 0.2;

} // namespace

void BoardItemController::OnCreated() {
    // A tile answers when the finger lands, not when it lifts.
    connect(collider, &Button::pressedChanged, this, Guard([this] {
                // The signal comes for the press and for the release; only the press counts.
                if (collider->Pressed())
                    Unobserved::Catch([this] { OnTouched(); });
            }));
}

void BoardItemController::Join(Controller::BoardBase* board, ItemState state) {
    _board = board;
    mState = state;
    if (IsBase())
        HeartBroken(false);
    else
        ShowPicture();
}

std::vector<BoardItemController*> BoardItemController::GetNeighborsList() const {
    std::vector<BoardItemController*> tiles;
    std::ranges::transform(NeighboursData, std::back_inserter(tiles), &NeighboursClass::neighbour);
    return tiles;
}

void BoardItemController::After(double seconds, Action action) {
    ActionScheduler::Instance()->CallAction(Guard(std::move(action)), seconds, false);
}

// Only translates, and leaves the tile as it is. A red player reads "1" as Obtained and "2" as
// Lost, a blue player the reverse; "0" is Empty, and a string without these digits is a usable
// letter.
ItemState BoardItemController::SetState(const QString& cell) {
    if (cell.contains('0'))
        return ItemState::Empty;
    const bool red = Sides::MyIndex() == 0;
    if (cell.contains(red ? '1' : '2'))
        return ItemState::Obtained;
    return cell.contains(red ? '2' : '1') ? ItemState::Lost : ItemState::Usable;
}

void BoardItemController::SetInfo(const QString& cell) {
    TurnOnOffMask(false);
    if (IsBase())
        return;
    Apply(cell, SetState(cell));
    // The delay lets the rest of the board take its new cells first, since a redraw goes through
    // the tiles one by one.
    After(LaserDelay, [this] { UpdateLasers(); });
}

void BoardItemController::Apply(const QString& cell, ItemState state) {
    mState = state;
    mWord = cell;
    // Must come before ShowCell, which overwrites LastState and lastWord. Selecting a tile does
    // not touch these two, so redrawing an unchanged letter under a selection plays no transition.
    if ((mState != LastState || mWord != lastWord) && mState != ItemState::Empty) {
        PlayAnimation("Transition");
        NoteClaim();
    }
    // Comes before ShowCell, which sets the flags again from a claimed cell's digit.
    ResetFlags();
    ShowCell();
}

// Plays no transition and notes no claim, and refreshes the connectors at once.
void BoardItemController::SetInfoForWave(const QString& cell) {
    TurnOnOffMask(false);
    if (IsBase())
        return;
    mInRoad = false;
    mState = SetState(cell);
    mWord = cell;
    ShowCell();
    UpdateLasers();
}

void BoardItemController::ShowCell() {
    LastState = mState;
    lastWord = mWord;
    TakeFlagsFrom(mWord);
    // A claimed or empty cell has a digit for its string, which must not appear as a letter.
    mWordTextMesh->SetText(mState == ItemState::Usable ? mWord : QString());
    CheckPosition();
    ShowPicture();
}

void BoardItemController::SetInfo(ItemState state) {
    // A claimed tile keeps its state; only a redraw or the overload with a word can change it.
    if (IsBase() || mState == ItemState::Obtained || mState == ItemState::Lost)
        return;
    mState = state;
    ResetFlags();
    ShowPicture();
    UpdateLasers();
}

// Shows the word in any state, and leaves LastState and lastWord alone.
void BoardItemController::SetInfo(ItemState state, const QString& word) {
    if (IsBase())
        return;
    ResetFlags();
    TakeFlagsFrom(word);
    mState = state;
    mWord = word;
    mWordTextMesh->SetText(word);
    CheckPosition();
    ShowPicture();
}

void BoardItemController::TakeFlagsFrom(const QString& cell) {
    // A letter says nothing about either castle, so the flags stay as they are.
    if (!cell.contains('1') && !cell.contains('2'))
        return;
    IsConnectedToBase1 = cell.contains('1');
    IsConnectedToBase2 = !IsConnectedToBase1;
}

// Can change the state: a selected tile for which IsMyNeighboursObtained is false becomes Useless
// and stays so after the picture is drawn.
QString BoardItemController::GetSprite() {
    if (mState == ItemState::Select && !IsMyNeighboursObtained())
        mState = ItemState::Useless;
    return mBoardSetting->GetSpr(mState);
}

void BoardItemController::ShowPicture() {
    spriteRenderer->SetSprite(GetSprite());
    UpdateArrow();
}

double BoardItemController::LetterOffset(const QString& letter) {
    // The length test matters because contains looks for substrings: a cell of the two letters
    // "بل" would otherwise match the second list.
    const auto isOneOf = [&](const QString& letters) { return letter.size() == 1 && letters.contains(letter); };
    if (isOneOf("ادثتطذظغگکهف"))
        return -0.3;
    if (isOneOf("بل"))
        return -0.2;
    return isOneOf("شس") ? -0.1 : 0;
}

void BoardItemController::CheckPosition() const {
    // The offset is a fraction of letterUnit, so "ب" moves by -0.2 units.
    mWordTextMesh->SetLocalPosition({0, static_cast<float>(LetterOffset(mWord) * letterUnit), 0});
}

void BoardItemController::ResetFlags() {
    IsConnectedToBase1 = false;
    IsConnectedToBase2 = false;
    mInRoad = false;
}

void BoardItemController::ResetTile() {
    ResetFlags();
    PlayAnimation("Empty");
    // Empties an ordinary tile. A castle only loses its mask here, and the lines below bring back
    // what WinEffect took away.
    SetInfo("0");
    ResetColor();
    if (mWinEffect)
        mWinEffect->SetActive(false);
    TurnOnOffBaseLines(true);
    TurnOnOffBaseIcon(true);
}

void BoardItemController::OnTouched() {
    // While there is a tutorial, it alone decides about taps, and the blocks of the match are not
    // consulted.
    if (const auto* tutorial = TutorialLink::Find()) {
        if (tutorial->TakesTileTaps())
            OnTapTutorial();
        return;
    }
    const bool blocked = GameManager::Instance()->BlockTile();
    const bool covered = UI::UIManager::Instance()->BlockingTiles();
    Log::Information("_gameManager.BlockTile() : {0}  |  _uiManager.BlockTiles : {1}  ", blocked, covered);
    if (!blocked && !covered)
        OnTap();
}

void BoardItemController::OnTap() {
    if (mWord == "1" || mWord == "2")
        return;
    if (HoldsLetter())
        ToggleSelection(&BoardItemController::SentWordToHUD, &BoardItemController::RemoveWordFromHUD);
    else if (IsBase())
        PlayAnimation("BASE");
    else if (mState != ItemState::Lost)
        PlayAnimation(mState == ItemState::Empty ? "Empty" : "OBTAINED");

    // On the rival's turn RivalSelectTiles does this once, after all its taps.
    if (Sides::IsMyTurn())
        _board->UpdateSelectedTiles();
}

// The caller chooses where the letter is reported and withdrawn; OnTap names the HUD.
void BoardItemController::ToggleSelection(void (BoardItemController::*report)() const,
                                          void (BoardItemController::*withdraw)() const) {
    PlaySFX(SFX::TileSelect);
    if (IsSelected()) {
        mState = ItemState::Usable;
        (this->*withdraw)();
        // This tile has left the answer, so the refresh below no longer resets its flags; SetInfo
        // does it here. The letter must be withdrawn before the refresh, which reads the answer
        // again.
        SetInfo(mState, mWord);
        _board->RefreshBoardAfterEraseWord();
    } else {
        mState = ItemState::Select;
        PlayAnimation("Selected");
        (this->*report)();
        SetInfo(mState, mWord);
    }
}

// The given state is the one that the tap starts from: Usable makes a tile with a letter become
// selected.
void BoardItemController::Select(ItemState state) {
    mState = state;
    OnTap();
}

void BoardItemController::SentWordToHUD() const {
    UI::UIManager::Instance()->HudPage->SetAnswer(mWord, mServerIndexes);
}

// Withdraws by cell number, so a second tile with the same letter keeps its place in the answer.
void BoardItemController::RemoveWordFromHUD() const {
    UI::UIManager::Instance()->HudPage->RemoveWord(mServerIndexes);
}

} // namespace Tessaron::InGame
