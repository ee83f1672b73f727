/*
 * Decides what each message does to a match and which verdict it gets. `Apply` settles what either
 * player may say at any time, and passes the rest to `ApplyOnTurn` only if the match is running,
 * the sender is on turn and the move index is current. The handlers change `_run` and `_game`
 * together, and a purchase takes effect only after `Charge` has succeeded.
 */
#include "devserver/match/run/Match.h"

#include "devserver/core/World.h"

namespace DevServer {
namespace {

constexpr int TimeOutsToLose = 3;
/// A client's timer may start a little before the server's.
constexpr qint64 OwnReportOverrun = -2 * Second;
// In a turn of 30 s, the player's own report counts from 28 s and a `CheckForTimeOut` from 32 s,
// while `Tick` steps in at 35 s.
constexpr qint64 RivalReportOverrun = 2 * Second;

} // namespace

Verdict Match::Apply(const Message& message) {
    const Side side = SideOf(message.senderUserId).value();
    switch (message.type) {
    case MessageType::Join:
    case MessageType::FetchData:
    case MessageType::SendEmoji:
    case MessageType::SendChat:
        return Verdict::Success;
    case MessageType::Ready:
        return MarkReady(side);
    case MessageType::FastExit:
        Leave(side, FinishType::GaveUp);
        return Verdict::Success;
    case MessageType::CheckForTimeOut:
        return _run.IsFinished() ? Verdict::Success : TimeOut(RivalReportOverrun);
    default:
        // The end is no turn of anybody's. Any other refusal would keep the client from noticing it.
        if (_run.IsFinished() || !_run.HasBegun() || side != _game.OnTurn())
            return Verdict::NotYourTurn;
        // A message meant for an earlier move must not act on the present one.
        return message.moveIndex == _game.MoveIndex() ? ApplyOnTurn(message) : Verdict::NotApplicable;
    }
}

Verdict Match::ApplyOnTurn(const Message& message) {
    switch (message.type) {
    case MessageType::StartTimer:
        // A repeated start keeps the first time, so it cannot lengthen the turn.
        _run.timerStartedAt = _run.timerStartedAt.value_or(Clock());
        return Verdict::Success;
    case MessageType::MoveProgress:
        return _game.CurrentBoard().CanSelect(message.cells) ? Verdict::Success : Verdict::NotApplicable;
    case MessageType::MoveConfirm:
        return Confirm(message.cells);
    case MessageType::GetHint:
        return BuyHint();
    case MessageType::ResetTime:
        return BuyTimeReset();
    case MessageType::Shield:
        return BuyShield();
    case MessageType::TimeOut:
        return TimeOut(OwnReportOverrun);
    default:
        return Verdict::NotApplicable;
    }
}

Verdict Match::MarkReady(Side side) {
    // A repeated `Ready` must not reach `BeginTurn`, which would clear the running turn's timer.
    if (!SeatOf(side).ready && !_run.IsFinished()) {
        SeatOf(side).ready = true;
        if (_run.HasBegun())
            BeginTurn();
    }
    return Verdict::Success;
}

Verdict Match::Confirm(const std::vector<int>& cells) {
    if (cells.empty() || !_game.CurrentBoard().CanSelect(cells))
        return Verdict::NotApplicable;
    // Whoever plays a word has closed the pop-up, even if the request to resume was lost.
    Resume();
    const Side side = _game.OnTurn();
    const QString word = QString::fromStdU16String(_game.CurrentBoard().Spell(cells));
    // A wrong word still gets `Success`: the timer runs on, and `incorrectWord` tells of the
    // failure.
    if (!_game.Play(cells)) {
        _run.incorrectWord = word;
        return Verdict::Success;
    }
    _run.lastWord = word;
    BeginTurn();
    if (_game.CurrentBoard().HasWon(side))
        Finish(FinishType::Normal, side);
    return Verdict::Success;
}

Verdict Match::BuyHint() {
    if (!_run.hint.empty())
        return Verdict::Success;
    const std::vector<Move> moves = _game.Moves(_game.OnTurn());
    // Checked before `Charge`, so nobody pays when there is no move to show.
    if (moves.empty())
        return Verdict::NotApplicable;
    Seat& seat = SeatOf(_game.OnTurn());
    if (!Charge(PriceAt(Settings().hintPrices, seat.hints)))
        return Verdict::InsufficientCoins;
    ++seat.hints;
    _run.hint = moves.front().cells;
    _run.timerStartedAt = Clock();
    return Verdict::Success;
}

Verdict Match::BuyTimeReset() {
    Seat& seat = SeatOf(_game.OnTurn());
    if (!Charge(PriceAt(Settings().resetTimePrices, seat.timeResets)))
        return Verdict::InsufficientCoins;
    ++seat.timeResets;
    _run.timerStartedAt = Clock();
    return Verdict::Success;
}

Verdict Match::BuyShield() {
    Seat& seat = SeatOf(_game.OnTurn());
    // The length of the price list is the limit: with three prices, a seat's fourth shield is
    // refused.
    if (!_game.CanShield() || seat.shields >= std::ssize(Settings().shieldPrices))
        return Verdict::NotApplicable;
    Account& player = _world.Get(seat.userId);
    const int price = PriceAt(Settings().shieldPrices, seat.shields);
    // The client lets anybody try a first shield, whatever the balance.
    if (!Charge(player.claims.triedShield ? price : std::min(price, player.coins)))
        return Verdict::InsufficientCoins;
    player.claims.triedShield = true;
    ++seat.shields;
    _game.Shield();
    // The hint was worked out before the shield; clearing it makes the next `GetHint` search, and
    // charge, again.
    _run.hint.clear();
    _run.timerStartedAt = Clock();
    return Verdict::Success;
}

Verdict Match::TimeOut(qint64 leastOverrun) {
    if (!_run.timerStartedAt || Overrun() < leastOverrun)
        return Verdict::NotApplicable;
    const Side side = _game.OnTurn();
    _game.SkipTurn();
    BeginTurn();
    // Counts the seat's time-outs over the whole match; a word played in between does not reset
    // them.
    if (++SeatOf(side).timeouts == TimeOutsToLose)
        Finish(FinishType::TimedOut, Rival(side));
    return Verdict::Success;
}

// In the tutorial the first operand is already true, so no coins are touched.
bool Match::Charge(int price) {
    return _run.kind == MatchKind::Tutorial || _world.SpendCoins(_world.Get(OnTurn().userId), price);
}

} // namespace DevServer
