/*
 * Turns lists of cell texts into tile states for the tutorial board, and raises, lights or blocks
 * single tiles while the player is guided. Two numberings meet here: TileOf takes a server cell,
 * TileAt a place on the screen, and ServerIndexes gives the server cell for each position of a
 * text list. Refreshes from a list are posted to the frame loop, so a caller that reads the tiles
 * straight afterwards still sees the old state. ObtainedKeys overrides what UpdateBoard is given,
 * and lastTileList lets RivalSelectTiles work out which tiles the rival has let go.
 */
#include "tutorial/board/TutorialBoardController.h"

#include "foundation/core/ActionScheduler.h"
#include "platform/core/Checked.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/hud/HudPage.h"
#include "tutorial/ui/TutorialHub.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

using InGame::BoardGeometry::ServerIndexes;

namespace {

/// The way from the golden cells to the rival's castle, which stands out once it opens.
constexpr std::array GoldenArea{0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 36};

// Without a manager this is false, so OnEnable then falls back to the default border.
bool IsFirstStep() {
    const auto* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->CurrentStep() == Steps::step01;
}

} // namespace

void TutorialBoardController::OnCreated() {
    BoardBase::OnCreated();
    // Only the golden cells carry an arrow.
    for (int place = 0; place < InGame::BoardGeometry::CellCount; ++place) {
        Tile* tile = TileAt(place);
        // The pointer is cleared along with the node, so that later tests of mArrow, as in
        // HideGoldenArrows, pass over these tiles.
        if (tile->mArrow && std::ranges::find(GoldenModels, place) == GoldenModels.end()) {
            tile->mArrow->SetActive(false);
            tile->mArrow = nullptr;
        }
    }
}

// The step is read when the board is enabled, and the two borders get opposite states from it. A
// step change while the board stays enabled does not swap them here.
void TutorialBoardController::OnEnable() {
    if (step1Boarder)
        step1Boarder->SetActive(IsFirstStep());
    if (defaultBoarder)
        defaultBoarder->SetActive(!IsFirstStep());
}

// The answer line on the HUD owns the player's selection; the board asks for it each time and
// keeps no copy that could drift.
TutorialBoardController::Cells TutorialBoardController::SelectedCells() const {
    return Hud()->SelectedList();
}

void TutorialBoardController::RefreshBoardData(std::vector<QString> cells) {
    if (!IsWholeBoard(cells))
        return;
    // The closure takes the list over, because it runs after this call has returned. The selection
    // is restored after both passes, on top of the final tile states.
    FrameLoop::Post(Guard([this, cells = std::move(cells)] {
        UpdateBoard(cells);
        UpdateBoard(cells);
        RestoreSelection();
    }));
}

void TutorialBoardController::UpdateBoard(const std::vector<QString>& cells) {
    if (!Inialized() || !IsWholeBoard(cells))
        return;
    for (std::size_t model = 0; model < cells.size(); ++model) {
        // Position and cell differ: cells[model] is the text for server cell ServerIndexes[model].
        // A cell in ObtainedKeys is shown as "1" whatever the list says, so if the set holds 15
        // and its text is "A", the tile still gets "1".
        const int cell = ServerIndexes[model];
        TileOf(cell)->SetTutorialFirstStepInfo(ObtainedKeys.contains(cell) ? QString("1") : cells[model]);
    }
    UpdateCastleIcons();
}

void TutorialBoardController::SocketRefreshBoardData(std::vector<QString> cells) {
    FrameLoop::Post(Guard([this, cells = std::move(cells)] {
        // When ApplyCells reports failure, icons, selection and lasers stay as they were.
        // ObtainedKeys plays no part here, since the server's list already says who holds what.
        if (!ApplyCells(cells, &Tile::SetInfo))
            return;
        UpdateCastleIcons();
        RestoreSelection();
        UpdateLaser();
    }));
}

void TutorialBoardController::RefreshBeforeWave(std::vector<QString> cells) {
    FrameLoop::Post(Guard([this, cells = std::move(cells)] { ApplyCells(cells, &Tile::SetTutorialInfoForWave); }));
}

void TutorialBoardController::PrepareBoardForWaveByIndex(int cell) {
    if (auto* tile = TileOf(cell))
        tile->SetTutorialInfoForWave("1");
}

// lastTileList is emptied as well; otherwise the next RivalSelectTiles would go through the cells
// of the old selection again.
void TutorialBoardController::DeSelectBoardData(Cells cells) {
    BoardBase::DeSelectBoardData(std::move(cells));
    ResetList();
}

// Keeps the first occurrence of each cell, in order: 4, 7, 4 becomes 4, 7.
void TutorialBoardController::UpdateChoosesTileList(const Cells& cells) {
    lastTileList.clear();
    for (const int cell : cells) {
        if (std::ranges::find(lastTileList, cell) == lastTileList.end())
            lastTileList.push_back(cell);
    }
}

// The list is the rival's whole selection, not a change to it, so the difference from lastTileList
// is worked out here. With 4, 7 before and 7, 9 now, 9 is selected, 7 is passed over as already
// selected, and 4 gets the opposite call. An empty list skips that second part. The new list is
// stored last, because the comparison needs the old one.
void TutorialBoardController::RivalSelectTiles(const Cells& cells) {
    for (auto* tile : GetSelectedTileList(cells)) {
        if (!tile->IsSelected() && tile->HoldsLetter())
            tile->SelectTutorial(ItemState::Usable);
    }
    if (!cells.empty()) {
        for (const int cell : lastTileList) {
            if (std::ranges::find(cells, cell) != cells.end())
                continue;
            if (auto* tile = TileOf(cell); tile && tile->IsSelected())
                tile->SelectTutorial(ItemState::Select);
        }
    }
    UpdateChoosesTileList(cells);
    UpdateSelectedTiles();
    UpdateLaser();
}

void TutorialBoardController::DynamicHint(const Cells& cells, Action endAction) {
    QString word;
    for (const auto* tile : GetSelectedTileList(cells))
        word += tile->Word();
    // The word is handed over and endAction follows in the same call, so it does not mark the end
    // of the hint on the screen.
    TutorialUIManager::Instance()->DynamicHint(word);
    if (endAction)
        endAction();
}

// Uses the same order as UpdateBoard reads. A near castle, a usable "A" and an empty cell in a row
// give "2","A","0", and a cell without a tile counts as empty. Letters go through Json so that
// quotes and special characters are escaped; the digits need no escaping and carry their quotes
// already.
QString TutorialBoardController::GetBoardForHint() const {
    QStringList texts;
    for (const int cell : ServerIndexes) {
        const Tile* tile = TileOf(cell);
        switch (tile ? tile->TileState() : ItemState::Empty) {
        case ItemState::Base1:
            texts.append("\"2\"");
            break;
        case ItemState::Usable:
        case ItemState::Select:
        case ItemState::Useless:
            texts.append(Json(tile->Word()).Dump());
            break;
        case ItemState::Obtained:
        case ItemState::Base2:
            texts.append("\"1\"");
            break;
        default:
            texts.append("\"0\"");
        }
    }
    return "[" + texts.join(',') + "]";
}

void TutorialBoardController::TurnOnOffCollider(bool active) const {
    for (const auto* tile : AllTiles())
        tile->TurnOnOffCollider(active);
}

void TutorialBoardController::TurnOffAllTiles() const {
    for (auto* tile : AllTiles())
        tile->ChangeLayer(false, false, false);
}

// Lowers every tile first, so that at most this one stands out; with active false, none does.
void TutorialBoardController::ForceTile(int model, bool active) {
    TurnOffAllTiles();
    TileAt(model)->ChangeLayer(active, active, active);
}

// Leaves the other tiles as they are, so several calls in a row raise several tiles, as
// HudPage::SetAnswer does for the letters already tapped.
void TutorialBoardController::ChangeLayer(int model) const {
    TileAt(model)->OnlyChangeLayer(true);
}

void TutorialBoardController::HandOnTile(int model, bool active) const {
    Tile* tile = TileAt(model);
    tile->ChangeLayer(active, active, false);
    // The tile stays tappable even when the hand is taken away.
    tile->TurnOnOffCollider(true);
}

void TutorialBoardController::MyBasePresentation(bool active) const {
    Present(NearCastle(), active);
}

void TutorialBoardController::RivalBasePresentation(bool active) const {
    Present(FarCastle(), active);
}

// A tap on the castle itself must reach the block page behind it, which moves the presentation on.
void TutorialBoardController::Present(Tile* castle, bool active) const {
    // Taps go off for all tiles whether the presentation starts or ends. Passing false therefore
    // does not make the board playable again; that takes a TurnOnOffCollider(true).
    TurnOnOffCollider(false);
    castle->ChangeLayer(active, false, active);
    castle->TurnOnOffCollider(false);
    castle->collider->SetActive(!active);
}

bool TutorialBoardController::NearBaseIsOpen() const {
    const auto neighbours = FarCastle()->GetNeighborsList();
    return std::ranges::any_of(neighbours, [](const Tile* tile) { return tile->TileState() == ItemState::Usable; });
}

// With orSelected, a golden cell that the player has already picked counts too, so a tap on it
// need not turn the answer to false.
bool TutorialBoardController::GoldenCellUsable(bool orSelected) const {
    return std::ranges::any_of(GoldenModels, [&](int model) {
        const Tile* tile = TileAt(model);
        return tile->TileState() == ItemState::Usable || (orSelected && tile->IsSelected());
    });
}

void TutorialBoardController::HighlightNearBase(bool active) const {
    for (const int model : GoldenModels)
        TileAt(model)->Highlight(false);
    for (const int model : GoldenModels)
        TileAt(model)->Highlight(active);
    if (!GoldenCellUsable(false))
        return;
    // The golden places are part of this area, so they are raised together with the way.
    for (const int model : GoldenArea)
        TileAt(model)->ChangeLayer(true, false, false);
    TutorialUIManager::Instance()->BoardBlock(true);
}

void TutorialBoardController::TurnOnOffGoldenPopUp(bool active) const {
    Hud()->GoldenTilePopUp(active);
}

void TutorialBoardController::HideGoldenArrows() const {
    for (const int model : GoldenModels) {
        if (Node* arrow = TileAt(model)->mArrow)
            arrow->SetActive(false);
    }
}

void TutorialBoardController::CheckForAddToObatinedList(int cell) {
    const Tile* tile = TileOf(cell);
    if (!tile)
        return;
    const QString joined = tile->mBoardSetting->mSelectSpr1;
    const auto neighbours = tile->GetNeighborsList();
    // A joined selection is recognised by its sprite, so a cell counts even when it reaches the
    // territory only through other selected cells. UpdateBoard later shows the kept cells as "1".
    const bool touches = std::ranges::any_of(neighbours, [&](const Tile* other) {
        return other->TileState() == ItemState::Obtained || other->currentSpr() == joined;
    });
    if (touches)
        ObtainedKeys.insert(cell);
}

// Returns while the wave is still waiting to start. endAction travels on to WinEffect, so code
// that depends on the end belongs in there and not after this call.
void TutorialBoardController::WaveEffect(bool win, Action endAction) {
    Run(Wave(win, std::move(endAction)));
}

// Every cell is reached from the own castle, and the wave ends when no new tile is left.
Task<> TutorialBoardController::Wave(bool win, Action endAction) {
    co_await Wait::PointFiveSecond();
    LightTerritory(win);
    WinEffect(win, std::move(endAction));
}

void TutorialBoardController::TurnOffBaseLaser(bool win) const {
    // The lines go out at the loser's castle: the far one on a win, the near one on a defeat.
    const Tile* castle = win ? FarCastle() : NearCastle();
    for (const auto& entry : castle->NeighboursData)
        entry.lineItem->TurnOnOff(false);
}

void TutorialBoardController::UpdateLaserNow() const {
    for (const auto* tile : AllTiles())
        tile->UpdateLasers();
}

// The order matters: HighlightNearBase reads the tile states, and a golden cell still usable from
// the last game would bring the dark board up again. The tiles are therefore reset before it.
void TutorialBoardController::ResetData() {
    ResetList();
    for (auto* tile : AllTiles()) {
        tile->ResetTutorialTile();
        tile->OnlyChangeLayer(false);
    }
    InitLines();
    HighlightNearBase(false);
    TurnOnOffGoldenPopUp(false);
}

} // namespace Tessaron::Tutorial
