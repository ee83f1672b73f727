/*
 * Gives tests a view into matches and a way to arrange them, working on the same topics as the
 * server. Questions about a match go through Newest, which throws when the player has none;
 * HasMatch asks without throwing. The word helpers pick from the list that the game's rules
 * produce, and the remaining methods change the world or its settings directly.
 */
#include "devserver/stage/Stage.h"

#include "devserver/Topics.h"
#include "devserver/match/TutorialBoards.h"
#include "devserver/match/words/WordList.h"

namespace DevServer {
namespace {

const Match& Newest(Topics& topics, int userId) {
    const Match* match = topics.matches.LatestOf(userId);
    if (!match)
        throw std::logic_error("player " + std::to_string(userId) + " has no match");
    return *match;
}

// The callers rely on the order, from the best move to the weakest. A player without any move gets
// an empty list, on which their `at` throws.
std::vector<Move> MovesOf(Topics& topics, int userId) {
    const Match& match = Newest(topics, userId);
    return match.Rules().Moves(match.SideOf(userId).value());
}

} // namespace

bool Stage::HasMatch(int userId) const {
    return _topics.matches.LatestOf(userId) != nullptr;
}

std::size_t Stage::HeldMatches() const {
    return _topics.matches.Held();
}

MatchView Stage::MatchOf(int userId) const {
    const Match& match = Newest(_topics, userId);
    const Game& game = match.Rules();
    const Side side = match.SideOf(userId).value();
    // The values must follow the order of MatchView: the Run it derives from, then ownSide,
    // ownTurn and moveIndex. The state is copied, so the view does not follow later moves.
    MatchView view{match.State(), side, side == game.OnTurn(), game.MoveIndex()};
    for (const std::string& text : game.CurrentBoard().State())
        view.board.append(QString::fromStdString(text));
    for (const Attempt& attempt : game.History())
        view.words.append(QString::fromStdU16String(attempt.word));
    return view;
}

std::vector<int> Stage::BestWord(int userId) const {
    return MovesOf(_topics, userId).at(0).cells;
}

std::vector<int> Stage::WinningWord(int userId) const {
    const Move best = MovesOf(_topics, userId).at(0);
    // Looking at the first move is enough, as a winning one is sorted to the front.
    return best.wins ? best.cells : std::vector<int>();
}

std::vector<int> Stage::WeakWord(int userId) const {
    const std::vector<Move> moves = MovesOf(_topics, userId);
    return moves.at(moves.size() - 1).cells;
}

std::vector<int> Stage::WrongWord(int userId) const {
    const Board& board = Newest(_topics, userId).Rules().CurrentBoard();
    const std::vector<int> cells = ListOf(board.Lettered());
    // Tries each pair in both orders, since a reversed pair spells another text: 5 letters give up
    // to 20 attempts. It stops at the first pair that is no valid word.
    for (const int first : cells) {
        for (const int second : cells) {
            if (first != second && !IsValidWord(board.Spell({first, second})))
                return {first, second};
        }
    }
    throw std::logic_error("these letters spell nothing but words");
}

QString Stage::Spell(int userId, const std::vector<int>& cells) const {
    const Board& board = Newest(_topics, userId).Rules().CurrentBoard();
    if (!board.CanSelect(cells))
        throw std::logic_error("not every cell has a letter");
    return QString::fromStdU16String(board.Spell(cells));
}

std::vector<int> Stage::TutorialWord(int boardIndex, const std::vector<int>& owned) {
    const QStringList texts = TutorialBoards().at(static_cast<std::size_t>(boardIndex));
    const CellSet territory = Castle(Side::Red) | SetOf(owned);
    std::vector<std::string> state;
    // Rebuilds the board as it stands after `owned` was won. Only cells around Red's territory
    // show their letter; the territory itself becomes "1" and the rest "0".
    for (const int cell : CellOrder) {
        const bool usable = Around(territory) & CellBit(cell);
        // The size of `state` before the push is the position of this cell in CellOrder, and
        // `texts` is read by that same position: the first cell takes texts[0].
        state.push_back(usable ? texts[std::ssize(state)].toStdString() : territory & CellBit(cell) ? "1" : "0");
    }
    return FindMoves(Board::FromState(state).value(), Side::Red, {}).at(0).cells;
}

void Stage::SetOpponentSkill(Skill skill) {
    _topics.matches.opponentSkill = skill;
}

void Stage::SetBoardShape(BoardShape shape) {
    _topics.matches.boardShape = shape;
}

ScriptedPlayer Stage::AddPlayer(const QString& name) {
    Account& account = _topics.world.AddAccount(name);
    // The id is known only after AddAccount. It makes the uuid unique: id 7 becomes "scripted-7".
    account.uuid = "scripted-" + QString::number(account.id);
    account.lastSeenAt = _topics.world.Now();
    return {_topics, account.id};
}

std::vector<int> Stage::InhabitantIds() const {
    std::vector<int> ids;
    for (const auto& [id, account] : _topics.world.accounts) {
        if (account.IsInhabitant())
            ids.push_back(id);
    }
    return ids;
}

void Stage::MakeFriends(int userId, int otherId) {
    // Friendships are a set of ordered pairs, so linking two players twice, or the other way
    // round, changes nothing.
    _topics.social.friends.Link(userId, otherId);
}

bool Stage::AreFriends(int userId, int otherId) const {
    return _topics.social.friends.AreFriends(userId, otherId);
}

void Stage::EndSeason() {
    // Ends the season at once, whatever time it has left, with prizes and events as usual.
    _topics.social.rankings.EndSeason();
}

QStringList Stage::SocketFaults() const {
    return _topics.matches.SocketFaults();
}

} // namespace DevServer
