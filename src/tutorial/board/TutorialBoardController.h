#pragma once

#include "match/board/BoardBase.h"

#include <set>

namespace Tessaron::Tutorial {

/// The board of the tutorial. Cell texts, selections and hints name server cells, which the board shows as the
/// first-listed player sees them; the guided steps name places on the screen.
class TutorialBoardController : public Tessaron::InGame::Controller::BoardBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using ItemState = InGame::ItemState;
    using Tile = InGame::BoardItemController;

    /// The rival's castle and the cells in front of it, as places.
    static constexpr int RivalCastle = InGame::BoardGeometry::FarCastle;
    static constexpr int OwnCastle = InGame::BoardGeometry::NearCastle;
    static constexpr std::array GoldenModels{22, 24, 10, 9};

    /// Dims the rest of the board while some tiles stand out; it lies between the back and the front tiles.
    SCENE_OPTIONAL(Node, step1Boarder)
    SCENE_OPTIONAL(Node, defaultBoarder)

    /// Server cells that the current local game has won.
    std::set<int> ObtainedKeys;
    /// Server cells that a local game offers although they touch no territory.
    std::set<int> UseAbleKeys;
    /// The rival's live selection.
    Cells lastTileList;

    // Cell texts. Each takes effect in a later frame.

    /// A local board, twice, so that no cell depends on the order of the list.
    void RefreshBoardData(std::vector<QString> cells);
    void UpdateBoard(const std::vector<QString>& cells);
    /// A server game's board.
    void SocketRefreshBoardData(std::vector<QString> cells);
    void RefreshBeforeWave(std::vector<QString> cells);
    void PrepareBoardForWaveByIndex(int cell);

    // The selection

    using BoardBase::DeSelectBoardData;
    void DeSelectBoardData(Cells cells) override;
    void ResetList() { lastTileList.clear(); }
    void UpdateChoosesTileList(const Cells& cells);
    void RivalSelectTiles(const Cells& cells);

    // Hints

    /// Offers the letters of the cells as a floating word.
    void DynamicHint(const Cells& cells, Action endAction);
    /// The board as the hint request describes it: one text per cell in model order.
    QString GetBoardForHint() const;

    // Guiding the player. These take places on the screen.

    Tile* PlaceTile(int model) const { return TileAt(model); }
    void ForceTile(int model, bool active);
    void TurnOffAllTiles() const;
    void ChangeLayer(int model) const;
    void HandOnTile(int model, bool active) const;
    void TurnOnOffCollider(bool active) const;
    void TurnOnOffItemCollider(bool active) const { TurnOnOffCollider(active); }
    void MyBasePresentation(bool active) const;
    void RivalBasePresentation(bool active) const;
    /// Lights the golden cells; once one is usable, the way to the castle stands out on a darker board.
    void HighlightNearBase(bool active) const;
    void TurnOnOffGoldenPopUp(bool active) const;
    bool NearBaseIsOpen() const;
    bool GoldenCellUsable(bool orSelected) const;
    void HideGoldenArrows() const;

    // The end of a game

    /// Keeps a won cell when it touches the territory or a joined selection.
    void CheckForAddToObatinedList(int cell);
    /// Gilds the winner's territory from the own castle outwards, then brings the loser's castle down.
    void WaveEffect(bool win, Action endAction);
    void TurnOffBaseLaser(bool win) const;
    void UpdateLaserNow() const;
    void ResetData();

private:
    void OnCreated() override;
    void OnEnable() override;
    Cells SelectedCells() const override;
    void SelectTile(Tile& tile) override { tile.SelectTutorial(ItemState::Usable); }
    void WithdrawLetter(const Tile& tile) const override { tile.RemoveWordToTutorialHUD(); }
    double LaserDelay() const override { return 0.1; }
    Task<> Wave(bool win, Action endAction);
    void Present(Tile* castle, bool active) const;
};

} // namespace Tessaron::Tutorial
