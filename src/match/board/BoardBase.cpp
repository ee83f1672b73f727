/*
 * Builds the hexagonal board and keeps the link between server cells and tiles. OnCreated lays out
 * tiles and connectors once; Initialize then binds each cell to one of its two candidate tiles,
 * depending on the player's colour, and Release undoes that binding. Cell strings come in through
 * ApplyCells, after which RestoreSelection puts the current answer back on top. The answer itself
 * is not stored here: the subclass supplies it through SelectedCells, and the joins and connectors
 * are worked out from it anew each time.
 */
#include "match/board/BoardBase.h"

#include "foundation/core/ActionScheduler.h"
#include "foundation/log/Log.h"
#include "match/board/Sides.h"
#include "platform/core/Checked.h"

#include <QLineF>

#include <numbers>

namespace Tessaron::InGame::Controller {

namespace {

constexpr double CastleIconDelay = 0.5;

void PlaceCentre(QQuickItem* item, QPointF centre) {
    item->setPosition(centre - item->boundingRect().center());
}

QPointF CentreOf(const QQuickItem* item) {
    return item->position() + item->boundingRect().center();
}

} // namespace

void BoardBase::OnCreated() {
    // All tiles must exist before the second loop, which looks up partners and neighbours with
    // higher places than its own.
    for (int place = 0; place < BoardGeometry::CellCount; ++place)
        AddTile(place);
    for (int place = 0; place < BoardGeometry::CellCount; ++place) {
        mBoardItemModels.push_back({TileAt(place), TileAt(BoardGeometry::HalfTurn(place))});
        for (const int other : BoardGeometry::Neighbours(place)) {
            // Neighbourhood is mutual, so this condition gives each pair one connector instead of
            // two.
            if (other > place)
                Connect(TileAt(place), TileAt(other));
        }
    }
}

// Must be called in the order of the places, because TileAt uses the place as an index into
// _tiles.
void BoardBase::AddTile(int place) {
    const bool far = place == BoardGeometry::FarCastle;
    const bool near = place == BoardGeometry::NearCastle;
    auto* tile = Instantiate<BoardItemController>(far    ? farCastleTemplate
                                                  : near ? nearCastleTemplate
                                                         : tileTemplate,
                                                  this);
    // A hexagon standing on its point is 2/√3 times as high as it is wide. With a pitch of 146
    // that is about 168.6, and rows 126.4 apart, three quarters of it, interlock without a gap.
    tile->setSize({pitch, pitch * 2 / std::numbers::sqrt3});
    PlaceCentre(tile, boundingRect().center() + BoardGeometry::Centre(place) * pitch);
    tile->Join(this, far ? ItemState::Base1 : near ? ItemState::Base2 : ItemState::Empty);
    _tiles.push_back(tile);
}

void BoardBase::Connect(BoardItemController* from, BoardItemController* to) {
    auto* line = Instantiate<LineItemController>(lineTemplate, this);
    const QLineF link(CentreOf(from), CentreOf(to));
    PlaceCentre(line, link.center());
    // QLineF measures angles counterclockwise and an item turns clockwise, hence the minus. A link
    // to the lower right has angle 300, and -300 is the same turn as 60 clockwise.
    line->setRotation(-link.angle());
    line->Init();

    // It lies just above its tiles, and rises only when both do.
    const auto followTiles = [=] { line->setZ(std::min(from->z(), to->z()) + 1); };
    followTiles();
    connect(from, &QQuickItem::zChanged, line, followTiles);
    connect(to, &QQuickItem::zChanged, line, followTiles);

    // Both tiles hold the same connector, so either of them can reach it.
    from->NeighboursData.push_back({to, line});
    to->NeighboursData.push_back({from, line});
    Lines.push_back(line);
}

// The side must be known and the cell entered in the dictionary before TileOf can find its tile.
// Cell 25 gets model 0, cell 17 gets model 1, and so on in the order of ServerIndexes.
void BoardBase::Initialize() {
    mInitialize = true;
    _seenAsBlue = Sides::MyIndex() == 1;
    for (int model = 0; const int cell : ServerIndexes) {
        ServerIndexesDic[cell] = model++;
        TileOf(cell)->SetServerID(cell);
    }
}

// With the dictionary empty, TileOf returns null for every cell, and ApplyCells refuses work until
// the next Initialize. The tiles and connectors themselves stay.
void BoardBase::Release() {
    StopRoutines();
    ServerIndexesDic.clear();
    mInitialize = false;
}

BoardItemController* BoardBase::TileAt(int place) const {
    return At(_tiles, place);
}

BoardItemController* BoardBase::TileOf(int cell) const {
    const auto found = ServerIndexesDic.find(cell);
    if (found == ServerIndexesDic.end())
        return nullptr;
    const BoardItemModels& model = At(mBoardItemModels, found->second);
    // Cell 10 is model 23. The blue player sees it at place 23, the far castle, and the red player
    // at place 32, the near one.
    return _seenAsBlue ? model.player1 : model.player2;
}

// Keeps the order of the cells. The result is shorter than the list when a cell has no tile.
BoardBase::Tiles BoardBase::GetSelectedTileList(const Cells& cells) const {
    Tiles tiles;
    for (const int cell : cells) {
        if (auto* tile = TileOf(cell))
            tiles.push_back(tile);
    }
    return tiles;
}

QString BoardBase::GetTileValue(int cell) const {
    const auto* tile = TileOf(cell);
    return tile ? tile->Word() : QString();
}

bool BoardBase::IsWholeBoard(const std::vector<QString>& cells) {
    const bool whole = cells.size() == ServerIndexes.size();
    if (!whole)
        Log::Warning("Refused a board of {Count} cells", cells.size());
    return whole;
}

bool BoardBase::ApplyCells(const std::vector<QString>& cells,
                           void (BoardItemController::*apply)(const QString&)) const {
    // The test for Initialize comes first, since TileOf would return null below. Entry number
    // model belongs to cell ServerIndexes[model], so the length has to match exactly.
    if (!mInitialize || !IsWholeBoard(cells))
        return false;
    for (std::size_t model = 0; model < cells.size(); ++model)
        (TileOf(ServerIndexes[model])->*apply)(cells[model]);
    return true;
}

void BoardBase::UpdateCastleIcons() const {
    FarCastle()->SetRedDefeatBaseIcon();
    NearCastle()->SetBlueDefeatBaseIcon();
}

// A redraw can arrive in the middle of a word, as it does with every hint.
void BoardBase::RestoreSelection() {
    const Cells cells = SelectedCells();
    if (cells.empty())
        return;
    // The tiles are collected before the loop, so withdrawing a letter from the answer does not
    // disturb the iteration.
    for (auto* tile : GetSelectedTileList(cells)) {
        if (tile->HoldsLetter())
            tile->SetInfo(ItemState::Select, tile->Word());
        else
            WithdrawLetter(*tile);
    }
    // Asks for the answer again, now without the letters withdrawn above.
    UpdateSelectedTiles();
    OnSelectionRedrawn.Raise();
}

void BoardBase::UpdateSelectedTiles() {
    const Tiles selected = GetSelectedTileList(SelectedCells());
    // Each pass carries the join at least one tile further, whatever the order of the taps.
    for (std::size_t pass = 0; pass < selected.size(); ++pass)
        std::ranges::for_each(selected, &BoardItemController::ImInRoad);
    std::ranges::for_each(selected, &BoardItemController::UpdateNeighbours);
    UpdateLaser();
}

void BoardBase::RefreshBoardAfterEraseWord() {
    const Tiles selected = GetSelectedTileList(SelectedCells());
    // Every selected tile drops its flags before any is worked out again; otherwise a tile cut off
    // by the erased letter could still count as joined through an old flag.
    std::ranges::for_each(selected, &BoardItemController::ResetFlags);
    std::ranges::for_each(selected, &BoardItemController::IsMyNeighboursObtained);
    UpdateSelectedTiles();
    std::ranges::for_each(selected, &BoardItemController::UpdateSpr);
    TurnMasksOff();
    // UpdateSelectedTiles has run this already, but the masks of all tiles have been turned off
    // since.
    std::ranges::for_each(selected, &BoardItemController::UpdateNeighbours);
}

void BoardBase::UpdateLaser() {
    const auto update = [this] { std::ranges::for_each(_tiles, &BoardItemController::UpdateLasers); };
    ActionScheduler::Instance()->CallAction(Guard(update), LaserDelay(), false);
}

void BoardBase::DeSelectBoardData(Cells cells) {
    // Goes through the virtual overload, so a subclass can add its own step for each cell. The
    // masks go off even when the list is empty.
    for (const int cell : cells)
        DeSelectBoardData(cell);
    TurnMasksOff();
}

void BoardBase::DeSelectBoardData(int cell) {
    if (auto* tile = TileOf(cell); tile && tile->HoldsLetter())
        tile->SetInfo(ItemState::Usable);
}

void BoardBase::SelectTiles(Cells cells, Action endAction) {
    Run(SelectThen(std::move(cells), std::move(endAction)));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
Task<> BoardBase::SelectThen(Cells cells, Action endAction) {
    co_await SelectOneByOne(std::move(cells));
    if (endAction)
        endAction();
}

Task<> BoardBase::SelectOneByOne(Cells cells) {
    for (const int cell : cells) {
        if (auto* tile = TileOf(cell); tile && tile->HoldsLetter())
            SelectTile(*tile);
        // The pause follows every cell, also one that was passed over and the last one.
        co_await Wait::PointThreeSecond();
    }
}

void BoardBase::TurnMasksOff() const {
    for (auto* tile : _tiles)
        tile->TurnOnOffMask(false);
}

void BoardBase::InitLines() const {
    std::ranges::for_each(Lines, &LineItemController::Init);
}

void BoardBase::LightTerritory(bool win) const {
    Tiles reached{NearCastle()};
    // A breadth-first walk over the connectors. The list grows while it is being read, so the loop
    // uses an index, which stays valid when the vector reallocates. The search below keeps a tile
    // from being entered twice.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        reached[next]->TutorialIlluminate(win);
        for (auto* neighbour : reached[next]->GetNeighborsList()) {
            if (std::ranges::find(reached, neighbour) == reached.end())
                reached.push_back(neighbour);
        }
    }
}

// The castle that falls is the far one on a win and the near one on a loss. Its icon goes after a
// fixed delay, while endAction and then the base lines wait for the effect to call back.
void BoardBase::WinEffect(bool win, Action endAction) {
    BoardItemController* castle = win ? FarCastle() : NearCastle();
    castle->WinEffect([castle, endAction = std::move(endAction)] {
        if (endAction)
            endAction();
        castle->TurnOnOffBaseLines(false);
    });
    ActionScheduler::Instance()->CallAction([castle] { castle->TurnOnOffBaseIcon(false); }, CastleIconDelay, false);
}

// Picks tiles by their present state, not by their place.
void BoardBase::TurnOffOnBase(ItemState state, bool on) const {
    for (auto* tile : _tiles) {
        if (tile->TileState() == state)
            tile->SetActive(on);
    }
}

} // namespace Tessaron::InGame::Controller
