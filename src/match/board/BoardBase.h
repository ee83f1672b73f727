#pragma once

#include "match/board/BoardGeometry.h"
#include "match/board/BoardItemController.h"

#include <map>

namespace Tessaron::InGame::Controller {

/// The two tiles that can show one cell.
struct BoardItemModels {
    /// The tile at this place of the screen, which shows the cell to the blue player.
    BoardItemController* player1;
    /// The tile half a turn away, which shows it to the red player and in the tutorial.
    BoardItemController* player2;
};

/// What the boards of a match and of the tutorial have in common. It lays its tiles and connectors out around its own
/// centre. A cell is a server number; one that is not on the board is passed over.
class BoardBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Cells = std::vector<int>;
    using Tiles = std::vector<BoardItemController*>;

    static constexpr auto ServerIndexes = BoardGeometry::ServerIndexes;

    SCENE_REF(QQmlComponent, tileTemplate)
    SCENE_REF(QQmlComponent, farCastleTemplate)
    SCENE_REF(QQmlComponent, nearCastleTemplate)
    SCENE_REF(QQmlComponent, lineTemplate)
    /// The distance between the centres of two neighbours.
    SCENE_VALUE(double, pitch, 146)

    /// In model order.
    std::vector<BoardItemModels> mBoardItemModels;
    std::vector<LineItemController*> Lines;
    /// Raised when a redraw has kept the answer's tiles, whose letters it may have changed.
    Event<> OnSelectionRedrawn;

    /// Binds the tiles to the cells as the local player sees them.
    void Initialize();
    bool Inialized() const { return mInitialize; }

    BoardItemController* TileAt(int place) const;
    BoardItemController* FarCastle() const { return TileAt(BoardGeometry::FarCastle); }
    BoardItemController* NearCastle() const { return TileAt(BoardGeometry::NearCastle); }
    /// In the order of their places.
    const Tiles& AllTiles() const { return _tiles; }
    /// Null for a cell that is not on the board, and before Initialize.
    BoardItemController* TileOf(int cell) const;
    Tiles GetSelectedTileList(const Cells& cells) const;
    /// The cell string, which is the letter of a free or selected cell.
    QString GetTileValue(int cell) const;

    /// Works out which selected tiles are joined, what they attack, and which connectors glow.
    void UpdateSelectedTiles();
    /// The same from scratch, after a letter was taken out.
    void RefreshBoardAfterEraseWord();
    virtual void DeSelectBoardData(Cells cells);
    virtual void DeSelectBoardData(int cell);
    /// Taps the cells one after another, as a hint does.
    void SelectTiles(Cells cells, Action endAction);
    /// The same as a task of the caller's, which ends the taps when it ends.
    Task<> SelectOneByOne(Cells cells);
    /// Refreshes every connector in a moment.
    void UpdateLaser();

    /// Gilds the winner's territory, starting at the own castle.
    void LightTerritory(bool win) const;
    /// Brings the loser's castle down.
    void WinEffect(bool win, Action endAction);
    void TurnOffOnBase(ItemState state, bool on) const;

protected:
    /// Overrides call this first.
    void OnCreated() override;

    /// The cells of the answer, in the order in which they were tapped.
    virtual Cells SelectedCells() const = 0;
    /// Selects a tile that holds a letter, as a tap would.
    virtual void SelectTile(BoardItemController& tile) = 0;
    /// Takes the tile's letter out of the answer, as its tap would.
    virtual void WithdrawLetter(const BoardItemController& tile) const = 0;
    /// The seconds of real time that UpdateLaser waits.
    virtual double LaserDelay() const = 0;

    /// Logs a list of another length.
    static bool IsWholeBoard(const std::vector<QString>& cells);
    /// Hands each cell string to its tile. False, with nothing done, before Initialize or for a list of another length.
    bool ApplyCells(const std::vector<QString>& cells, void (BoardItemController::*apply)(const QString&)) const;
    void UpdateCastleIcons() const;
    /// After a redraw: the answer's tiles are selected again, and a cell that holds no letter now leaves the answer.
    void RestoreSelection();
    void TurnMasksOff() const;
    void InitLines() const;
    /// Undoes Initialize, and stops whatever the board is still playing.
    void Release();

    std::map<int, int> ServerIndexesDic;

private:
    void AddTile(int place);
    void Connect(BoardItemController* from, BoardItemController* to);
    Task<> SelectThen(Cells cells, Action endAction);

    Tiles _tiles;
    bool mInitialize = false;
    bool _seenAsBlue = false;
};

} // namespace Tessaron::InGame::Controller
