/*
 * Sets up the match screen on a drawn board, with a state that writes down what the screen asks
 * for instead of playing on. Open launches the game, fills in two players, installs that state,
 * and then gives the turn and draws; Draw turns the picture into the texts the board expects, in
 * the server's order of cells. The letter helpers find tiles by what they show, so tests can name
 * letters instead of cell numbers.
 */
#include "support/game/BoardTest.h"

#include "match/states/AbstractState.h"

#include <numeric>

using namespace Tessaron;
namespace Geometry = InGame::BoardGeometry;

namespace {

// Holds a reference to the test's own list, so notes can be read there as they arrive. The list
// has to outlive the use of this state.
class NotingState : public Manager::AbstractState {
public:
    explicit NotingState(QStringList& notes) : AbstractState(GameManager::Instance()), _notes(notes) {}

    void GetHint() override { _notes << "hint"; }
    void GetResetTime() override { _notes << "reset time"; }
    void TimeOut() override { _notes << "time out"; }
    void ExitGame() override { _notes << "exit"; }
    void MoveConfirm(const Cells& cells) override { Note("confirm", cells); }
    void MoveProgress(const Cells& cells) override { Note("progress", cells); }
    void SendEmoji(const QString& code) override { _notes << code; }
    bool BlockTile() const override { return !gameManager->IsPlayerTurn(); }
    bool TimerBlocked() const override { return false; }

private:
    void Note(const QString& what, const Cells& cells) {
        QStringList numbers;
        for (const int cell : cells)
            numbers << QString::number(cell);
        _notes << what + ' ' + numbers.join(',');
    }

    QStringList& _notes;
};

std::vector<int> PlacesInReadingOrder() {
    std::vector<int> places(Geometry::CellCount);
    std::iota(places.begin(), places.end(), 0);
    // Sorts by height first and then from the left. Cells of one row need exactly equal heights,
    // or the row would be split.
    std::ranges::sort(places, {}, [](int at) { return std::pair(Geometry::Centre(at).y(), Geometry::Centre(at).x()); });
    return places;
}

} // namespace

void BoardTest::Open(Side side, const QString& drawing) {
    LaunchToMenu();
    _side = side;
    // The player comes first and the rival second; GiveTurn relies on this order.
    const GameCore::PlayerData own{.userId = MyId(), .turn = true, .side = side == Red ? "red" : "blue"};
    const GameCore::PlayerData rival{.userId = MyId() + 1, .side = side == Red ? "blue" : "red"};
    Game().SetGameData({.id = 7, .players = {own, rival}, .move_index = 4}, GameType::Normal);
    Game().SetPlayerData({.PName = "شیرین بانو", .PLevel = 12, .avatarName = "AVATAR_3"});
    Game().SetState(std::make_shared<NotingState>(asked));

    Hud().Initialize();
    Game().SetHintPrice();
    Game().SetTimerPrice();
    Game().SetShieldPrice();
    Game().SetCurrencies(true);
    Board().SetActive(true);
    Board().Initialize();
    GiveTurn(true);
    Draw(drawing);
}

void BoardTest::Draw(const QString& drawing) {
    // Takes out the indentation and line breaks, so the marks left over must match the number of
    // cells.
    const QString marks = drawing.simplified().remove(' ');
    ASSERT_EQ(marks.size(), Geometry::CellCount);
    // An empty cell and a castle are both sent as "0", so "#" just keeps the drawing readable. "1"
    // is red and "2" is blue, which makes "o" a "1" for Red and a "2" for Blue.
    const QMap<QChar, QString> texts{
        {'.', "0"}, {'#', "0"}, {'o', _side == Red ? "1" : "2"}, {'x', _side == Red ? "2" : "1"}};

    std::vector<QString> cells(Geometry::CellCount);
    for (int index = 0; const int place : PlacesInReadingOrder()) {
        const QChar mark = marks[index++];
        // Red sees the board turned by half, so a mark drawn at one place belongs to the server's
        // cell opposite. Marks without an entry, the letters, stand for themselves.
        cells.at(_side == Red ? Geometry::HalfTurn(place) : place) = texts.value(mark, mark);
    }
    Board().RefreshBoardData(cells);
    Advance(1);
}

void BoardTest::GiveTurn(bool mine) {
    Game().CurrentGameRunDto.players[0].turn = mine;
    Game().CurrentGameRunDto.players[1].turn = !mine;
    // Called after both flags are set, so that the game finds just one player on turn.
    Game().SwapTurn();
    Hud().SetTimer(30);
}

BoardTest::Tile& BoardTest::TileWith(QChar letter) {
    for (Tile* tile : Board().AllTiles()) {
        if (tile->Word() == letter)
            return *tile;
    }
    // Throws, as a reference cannot be empty. With a letter drawn twice, the first tile found is
    // taken.
    throw ArgumentError(QString("No tile shows %1").arg(letter));
}

BoardTest::Cells BoardTest::CellsOf(const QString& letters) {
    Cells cells;
    for (const QChar letter : letters)
        cells.push_back(TileWith(letter).ServerId());
    return cells;
}

void BoardTest::TapLetters(const QString& letters) {
    for (const QChar letter : letters)
        Player::TapAt(TileWith(letter).WorldPosition());
}

QString BoardTest::LettersIn(ItemState state) {
    QString letters;
    for (const Tile* tile : Board().AllTiles()) {
        if (tile->TileState() == state)
            letters += tile->Word();
    }
    // Sorted so that results don't depend on the order of the tiles.
    std::ranges::sort(letters);
    return letters;
}
