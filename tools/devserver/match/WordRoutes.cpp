/*
 * Serves word requests that arrive over HTTP instead of the match socket. The word check looks at
 * the sent word alone, whereas the hint rebuilds a board from the request, searches it for red's
 * moves and uses the player's running match just to rule out played words. Entering the tutorial
 * resets the experience and marks the player in `Matches`, which later decides on the opponent and
 * the price. Suggestions are printed and acknowledged.
 */
#include "devserver/match/WordRoutes.h"

#include "devserver/core/ErrorCode.h"
#include "devserver/core/Router.h"
#include "devserver/core/World.h"
#include "devserver/match/Matches.h"
#include "devserver/match/words/WordList.h"

namespace DevServer {
namespace {

// The body is the bare word, not JSON. Whether the word was already played in a match plays no
// part here.
Response ValidateWord(const Call& call) {
    return Reply(IsValidWord(ToWord(call.Raw().body.toStdString())) ? ErrorCode::None : ErrorCode::NotApplicable);
}

} // namespace

void WordRoutes::AddRoutes(Router& router) {
    router.Add("POST", "/api/user/reset-xp/", Bind(this, &WordRoutes::EnterTutorial));
    router.Add("POST", "/api/run/validate-word", ValidateWord);
    router.Add("POST", "/api/run/optional/hint", Bind(this, &WordRoutes::OptionalHint));
    router.Add("POST", "/api/suggestion/add", [this](const Call& call) { return Suggest(call, "add"); });
    router.Add("POST", "/api/suggestion/remove", [this](const Call& call) { return Suggest(call, "remove"); });
}

/// The tutorial starts its games like any other, so this request is the only sign of it.
Response WordRoutes::EnterTutorial(const Call& call) {
    call.Player().xp = 0;
    _matches.SetInTutorial(call.Player().id, true);
    return Envelope();
}

Response WordRoutes::OptionalHint(const Call& call) {
    const auto state = call.Body().at("state").get<std::vector<std::string>>();
    const std::optional<Board> board = Board::FromState(state);
    if (!board || call.Int("side") != 1)
        throw Malformed("the state is no board of the red side");
    // `FromState` ignores what the castle cells say, so the orientation has to be tested here.
    // Cell 10 is red's castle and stands at index 23 of `CellOrder`; the text there must be "1".
    const auto redCastle = std::ranges::find(CellOrder, Castle(Side::Red), CellBit) - CellOrder.begin();
    if (state[static_cast<std::size_t>(redCastle)] != "1")
        throw Malformed("the board is upside down");

    // Without a running match nothing counts as played, and every spellable word may be hinted.
    const Match* match = _matches.RunningOf(call.Player().id);
    const std::vector<Move> moves = FindMoves(*board, Side::Red, match ? match->Rules().Played() : PlayedWords());
    // `FindMoves` sorts by falling value, so the front is the best move. Its cells are in spelling
    // order.
    return moves.empty() ? Reply(ErrorCode::NotApplicable) : Envelope(moves.front().cells);
}

Response WordRoutes::Suggest(const Call& call, const QString& wish) {
    // Nothing but this line comes of a suggestion: no word list changes, and the player gets a
    // success either way.
    _world.Print(QString("Player %1 asks to %2 the word %3").arg(call.Player().id).arg(wish, call.Text("entry")));
    return Envelope();
}

} // namespace DevServer
