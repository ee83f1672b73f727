#pragma once

#include "match/board/BoardBase.h"

namespace Tessaron::InGame::Controller {

/// The board of a match.
class BoardController : public Tessaron::InGame::Controller::BoardBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The cell strings that RefreshBoardData was given last.
    std::vector<QString> currentBoardData;

    /// Both take effect in the next frame.
    void RefreshBoardData(std::vector<QString> cells);
    void RefreshBeforeWave(std::vector<QString> cells);

    Cells GetSelectedTiles() const;
    using BoardBase::DeSelectBoardData;
    void DeSelectBoardData(int cell) override;
    /// Mirrors the rival's live selection.
    void RivalSelectTiles(const Cells& cells);

    /// True when every tile in front of the own castle is the player's already.
    bool ShieldAbilityAvailable() const;
    void ShowCastleWarning() const;

    void WaveEffect(bool win, Action endAction);
    void ResetTiles();

private:
    void OnEnable() override;
    Cells SelectedCells() const override;
    void SelectTile(BoardItemController& tile) override { tile.Select(ItemState::Usable); }
    void WithdrawLetter(const BoardItemController& tile) const override { tile.RemoveWordFromHUD(); }
    double LaserDelay() const override { return 0.3; }

    Tiles homeSideTiles() const { return NearCastle()->GetNeighborsList(); }
    Task<> Wave(bool win, Action endAction);
};

} // namespace Tessaron::InGame::Controller
