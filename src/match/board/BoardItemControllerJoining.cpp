/*
 * Works out which selected tiles hang together with the territory of the player on turn, what they
 * attack, and which connectors show it. Direct contact comes first, through
 * IsMyNeighboursObtained; ImInRoad then passes the joint on from tile to tile, and
 * UpdateNeighbours marks targets from the outcome. Side numbers are fixed to red and blue, whereas
 * tile states follow the local player's view, so the two must not be mixed.
 */
#include "foundation/audio/AudioManager.h"
#include "match/board/BoardGeometry.h"
#include "match/board/BoardItemController.h"
#include "match/board/Sides.h"

namespace Tessaron::InGame {

namespace {

constexpr double MaskAnimationDelay = 0.2;

QChar DigitOf(int side) {
    return side == 0 ? u'1' : u'2';
}

} // namespace

bool BoardItemController::IsMyNeighboursObtained() {
    const int side = Sides::WhosTurn();
    const int castle = side == 0 ? BoardGeometry::RedCastleCell : BoardGeometry::BlueCastleCell;
    const bool joined = std::ranges::any_of(GetNeighborsList(), [&](const BoardItemController* tile) {
        // A castle is told by its cell number, since Base1 and Base2 change places with the local
        // player.
        return tile->IsBase() ? tile->mServerIndexes == castle : tile->mWord.contains(DigitOf(side));
    });
    // Only raised here; a false result leaves an earlier flag standing.
    if (joined)
        (side == 0 ? IsConnectedToBase1 : IsConnectedToBase2) = true;
    return joined;
}

// Looks one tile far per call. In a row A, B, C where only A touches territory, C finds nothing
// until B has been joined, so the order of calls matters.
void BoardItemController::ImInRoad() {
    if (IsConnectedToBase1 || IsConnectedToBase2)
        return;
    const int side = Sides::WhosTurn();
    mInRoad = std::ranges::any_of(GetNeighborsList(), [side](const BoardItemController* tile) {
        const bool joined = side == 0 ? tile->IsConnectedToBase1 : tile->IsConnectedToBase2;
        return !tile->mWord.contains('0') && (joined || tile->mInRoad);
    });
    if (mInRoad)
        UpdateMe();
}

void BoardItemController::UpdateMe() {
    mState = ItemState::Select;
    spriteRenderer->SetSprite(mBoardSetting->GetSpr(mState));
}

// A tile in the road keeps its state, which UpdateMe has already made Select.
void BoardItemController::UpdateSpr() {
    if (IsConnectedToBase1 || IsConnectedToBase2)
        mState = ItemState::Select;
    else if (!mInRoad)
        mState = ItemState::Useless;
    spriteRenderer->SetSprite(mBoardSetting->GetSpr(mState));
}

void BoardItemController::UpdateNeighbours() const {
    if (!IsPlayerConnectedToBase())
        return;
    for (BoardItemController* neighbour : GetNeighborsList()) {
        if (!ShouldSkipNeighbour(*neighbour))
            ProcessNeighbour(*neighbour);
    }
}

bool BoardItemController::ShouldSkipNeighbour(const BoardItemController& neighbour) {
    return neighbour.mWord.contains('0') || neighbour.mState == ItemState::Usable;
}

void BoardItemController::ProcessNeighbour(BoardItemController& neighbour) {
    if (IsBaseTile(neighbour))
        ActivateBaseIfTurnMatches(neighbour);
    else if (neighbour.mWord.contains(DigitOf(1 - Sides::WhosTurn())))
        ActivateTile(neighbour);
}

void BoardItemController::ActivateBaseIfTurnMatches(BoardItemController& neighbour) {
    const ItemState target = Sides::IsMyTurn() ? ItemState::Base1 : ItemState::Base2;
    if (neighbour.mState != target)
        return;
    // Tested before the mask goes on, so that several tiles aiming at one masked castle sound the
    // attack once.
    if (!neighbour.IsMasked())
        PlaySFX(SFX::BaseAttack);
    ActivateTile(neighbour);
}

void BoardItemController::TurnOnOffMask(bool on) {
    if (mTileMask)
        mTileMask->SetActive(on);
    if (IsBase())
        HeartBroken(on);
    // The mask is read when the delay ends: switched on and off again within 0.2 seconds, the tile
    // plays "Empty" both times.
    After(MaskAnimationDelay, [this] { PlayAnimation(IsMasked() ? "Shake" : "Empty"); });
}

void BoardItemController::UpdateLasers() const {
    const bool isFree = mState == ItemState::Empty || mState == ItemState::Usable;
    for (const auto& [neighbour, line] : NeighboursData) {
        // A shield can turn a cell over without freeing it first, which would leave it linked to its old side.
        const bool atFront = mState == ItemState::Obtained && neighbour->mState == ItemState::Lost;
        if (isFree || atFront) {
            line->TurnOnOff(false);
        } else if (const QString sprite = LaserTo(*neighbour); !sprite.isEmpty()) {
            // An empty answer never gets here and leaves the connector alone, so a tile without a
            // say does not undo what its neighbour has set.
            line->SetSprite(sprite);
            line->TurnOnOff(true);
        }
    }
}

/// Empty when this tile has no say in that connector.
QString BoardItemController::LaserTo(const BoardItemController& neighbour) const {
    using enum ItemState;
    const ItemState other = neighbour.mState;
    const BoardItemSetting& look = *mBoardSetting;
    const auto when = [](bool linked, const QString& sprite) { return linked ? sprite : QString(); };
    // Select does not tell who selected the tile, but the picture does.
    const auto isSelectedAs = [&](const QString& sprite) {
        return other == ItemState::Select && neighbour.currentSpr() == sprite;
    };

    switch (mState) {
    case Base1:
        return when(other == Select || other == Obtained, look.RedLaserActive);
    case Base2:
        return when(other == Select || other == Lost, look.BlueLaserActive);
    case Obtained:
        return when(other == Obtained || neighbour.IsBase(), look.BlueLaserActive);
    case Lost:
        return when(other == Lost || neighbour.IsBase(), look.RedLaserActive);
    case Select:
        return Sides::IsMyTurn() ? when(other == Obtained || isSelectedAs(look.mSelectSpr1), look.BlueLaserDeactive)
                                 : when(other == Lost || isSelectedAs(look.mSelectSpr2), look.RedLaserDeactive);
    default:
        return {};
    }
}

} // namespace Tessaron::InGame
