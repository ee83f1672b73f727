/*
 * Runs a tile by the tutorial's rules: taps report letters to TutorialLink, and a local game works
 * out by itself which letters are usable. Raised tiles, hands and dialogue boxes point the player
 * to a tile. NoteClaim and UpdateArrow ask with Find and do nothing when no tutorial exists.
 */
#include "match/board/BoardBase.h"
#include "match/board/BoardItemController.h"
#include "match/board/TutorialLink.h"

namespace Tessaron::InGame {

namespace {

constexpr double TapLaserDelay = 0.3;
constexpr double LocalLaserDelay = 0.1;
/// The game that teaches how cells change hands.
constexpr int ClaimStep = 2;

void Switch(Node* part, bool on) {
    if (part)
        part->SetActive(on);
}

} // namespace

void BoardItemController::OnTapTutorial() {
    if (HoldsLetter())
        ToggleSelection(&BoardItemController::SentWordToTutorialHUD, &BoardItemController::RemoveWordToTutorialHUD);
    else if (mState == ItemState::Empty)
        PlayAnimation("Empty");
    _board->UpdateSelectedTiles();
    After(TapLaserDelay, [this] { UpdateLasers(); });
}

void BoardItemController::SelectTutorial(ItemState state) {
    // Set first, since the tap branches on it: a tile that holds no letter reports none.
    mState = state;
    OnTapTutorial();
}

void BoardItemController::SentWordToTutorialHUD() const {
    TutorialLink::Get().AddLetter(mWord, mServerIndexes);
}

void BoardItemController::RemoveWordToTutorialHUD() const {
    TutorialLink::Get().RemoveLetter(mWord, mServerIndexes);
}

void BoardItemController::SetTutorialFirstStepInfo(const QString& cell) {
    TurnOnOffMask(false);
    if (IsBase())
        return;
    Apply(cell, SetTutorialState(cell));
    // The end of the game is tested when the delay is over, as it may come in between.
    After(LocalLaserDelay, [this] {
        if (!TutorialLink::Get().HasGameEnded())
            UpdateLasers();
    });
}

ItemState BoardItemController::SetTutorialState(const QString& cell) const {
    if (cell.contains('1'))
        return ItemState::Obtained;
    // Neighbours count as they stand now, so those filled later in the same pass still show their
    // former state.
    const bool besideTerritory = std::ranges::any_of(GetNeighborsList(), [](const BoardItemController* tile) {
        return tile->mWord == "1" || tile->mState == ItemState::Obtained || tile->mState == ItemState::Base2;
    });
    const bool usable = besideTerritory || TutorialLink::Get().IsAlwaysUsable(mServerIndexes);
    return usable ? ItemState::Usable : ItemState::Empty;
}

// Compares LastState with the new state, so both must be set before. A cell freed from the rival
// allows the pop-up at any step; one of the player's own does so only at step 2, while the pop-up
// is neither allowed nor shown.
void BoardItemController::NoteClaim() const {
    auto* tutorial = TutorialLink::Find();
    if (!tutorial || mState != ItemState::Usable)
        return;
    const bool ownCellsCount = tutorial->StepIndex() == ClaimStep && !tutorial->IsClaimPopUpAllowedOrShown();
    if (LastState == ItemState::Lost || (LastState == ItemState::Obtained && ownCellsCount))
        tutorial->AllowClaimPopUp();
}

void BoardItemController::UpdateArrow() const {
    // Goes by the picture, as Select alone may also be the rival's; the picture must therefore be
    // set before.
    if (TutorialLink::Find())
        Switch(mArrow, currentSpr() == mBoardSetting->mSelectSpr1 || currentSpr() == mBoardSetting->mObtainedSpr1);
}

void BoardItemController::ChangeLayer(bool active, bool hand, bool dialogueBox) {
    // Sets z to 10, which the next step may lift to 12, so it has to come first.
    OnlyChangeLayer(active);
    // What sticks out of the tile must also clear the raised tiles and connectors around it.
    if (active && ((hand && mHandGo) || (dialogueBox && mDialougeBox)))
        setZ(FrontLayer + 2);
    Switch(mHandGo, hand);
    Switch(mDialougeBox, dialogueBox);
    TurnOnOffCollider(active);
}

void BoardItemController::OnlyChangeLayer(bool active) {
    setZ(active ? FrontLayer : BackLayer);
}

void BoardItemController::Highlight(bool active) {
    if (mState == ItemState::Empty && TutorialLink::Get().StepIndex() == 0)
        return;
    Switch(mHighligth, active);
    // Switching the highlight off also lowers the tile, closes its hand and dialogue box and stops
    // its taps.
    ChangeLayer(active, false, false);
}

void BoardItemController::ResetTutorialTile() {
    ResetTile();
    Switch(mArrow, false);
}

} // namespace Tessaron::InGame
