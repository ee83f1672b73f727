/*
 * Connects the shared board to a match. The answer lives in the HUD page: SelectedCells reads it
 * there, and tiles add or withdraw their letters there. Server data is posted to the frame loop,
 * and the rival's selection is replayed as taps.
 */
#include "match/board/BoardController.h"

#include "foundation/core/Wait.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/hud/HudPage.h"

namespace Tessaron::InGame::Controller {

void BoardController::OnEnable() {
    for (auto* tile : AllTiles())
        tile->SetActive(true);
}

BoardController::Cells BoardController::SelectedCells() const {
    return UI::UIManager::Instance()->HudPage->SelectedList();
}

void BoardController::RefreshBoardData(std::vector<QString> cells) {
    if (!IsWholeBoard(cells))
        return;
    // Stored at once, so until the posted redraw runs it is ahead of what the tiles show.
    currentBoardData = cells;
    FrameLoop::Post(Guard([this, cells = std::move(cells)] {
        // The board may have been released since the post; then nothing is drawn.
        if (!ApplyCells(cells, &BoardItemController::SetInfo))
            return;
        UpdateCastleIcons();
        RestoreSelection();
    }));
}

// Neither stores the strings nor restores the selection.
void BoardController::RefreshBeforeWave(std::vector<QString> cells) {
    FrameLoop::Post(
        Guard([this, cells = std::move(cells)] { ApplyCells(cells, &BoardItemController::SetInfoForWave); }));
}

BoardController::Cells BoardController::GetSelectedTiles() const {
    Cells cells;
    for (const auto* tile : AllTiles()) {
        if (tile->IsSelected())
            cells.push_back(tile->ServerId());
    }
    return cells;
}

void BoardController::DeSelectBoardData(int cell) {
    BoardBase::DeSelectBoardData(cell);
    if (const auto* tile = TileOf(cell); tile && !GameManager::Instance()->IsPlayerTurn())
        tile->RemoveWordFromHUD();
}

void BoardController::RivalSelectTiles(const Cells& cells) {
    Cells dropped = GetSelectedTiles();
    // With 17 and 22 selected and 22 and 30 sent, 17 is dropped, 30 is tapped and 22 stays
    // untouched.
    std::erase_if(dropped, [&](int cell) { return std::ranges::find(cells, cell) != cells.end(); });
    DeSelectBoardData(dropped);
    for (auto* tile : GetSelectedTileList(cells)) {
        // Tapping a tile that is selected already would report its letter a second time.
        if (tile->TileState() == ItemState::Usable)
            SelectTile(*tile);
    }
    // A tap works out the joins only on the player's own turn, so it is done here. A dropped tile
    // may have cut others off, which calls for a fresh start.
    if (dropped.empty())
        UpdateSelectedTiles();
    else
        RefreshBoardAfterEraseWord();
}

// The near castle at place 32 borders on places 15, 16, 31 and 33. A tile that is merely selected
// does not count.
bool BoardController::ShieldAbilityAvailable() const {
    return std::ranges::all_of(homeSideTiles(), [](auto* tile) { return tile->TileState() == ItemState::Obtained; });
}

void BoardController::ShowCastleWarning() const {
    std::ranges::for_each(homeSideTiles(), &BoardItemController::ShowCastleWarning);
}

void BoardController::WaveEffect(bool win, Action endAction) {
    Run(Wave(win, std::move(endAction)));
}

Task<> BoardController::Wave(bool win, Action endAction) {
    co_await Wait::PointFiveSecond();
    WinEffect(win, std::move(endAction));
    LightTerritory(win);
}

void BoardController::ResetTiles() {
    // Unbinds the cells, so Initialize has to run before the next redraw can show.
    Release();
    for (auto* tile : AllTiles()) {
        tile->ResetTile();
        tile->SetActive(true);
    }
    InitLines();
}

} // namespace Tessaron::InGame::Controller
