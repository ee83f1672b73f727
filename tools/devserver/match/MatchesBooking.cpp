/*
 * Settles a finished match: one that did not begin gives its payers their energy back, while a
 * played one is booked for the winner, then the loser, then archived and announced to the
 * listeners. Both bookings must precede the archiving, because `Book` counts the day's friendly
 * matches in the archive and adds the current one itself. Archived earlier, the match would count
 * twice.
 */
#include "devserver/match/Matches.h"

#include "devserver/core/World.h"
#include "devserver/match/run/RunJson.h"

namespace DevServer {

void Matches::Finished(const Match& match) {
    const Run& run = match.State();
    if (!run.HasBegun()) {
        RefundEnergy(match);
        return;
    }
    const Side winner = run.seats.front().won ? Side::Red : Side::Blue;
    const Rewards winnings = Book(match, winner);
    const Rewards consolation = Book(match, Rival(winner));
    // A loser's cups of -8 are stored as 8 lost, and zero or more as 0. The run is kept with its
    // history, which `FetchBoard` may have to serve from here.
    _archive.Add({.id = run.id,
                  .friendly = run.kind == MatchKind::Friendly,
                  .endedAt = run.endedAt,
                  .winnerId = match.SeatOf(winner).userId,
                  .loserId = match.SeatOf(Rival(winner)).userId,
                  .winnerCups = winnings.cups,
                  .cupsLost = std::max(0, -consolation.cups),
                  .run = QString::fromUtf8(Dump(RunJson(match, _world, true)))});
    for (const auto& listener : resultListeners)
        listener(match);
}

void Matches::RefundEnergy(const Match& match) {
    // Found by address and used without a test for the end, so `match` must be the very object
    // inside a table, not a copy.
    const Table& table = *std::ranges::find(_tables, &match, [](const Table& each) { return &each.match; });
    for (const int userId : table.payers)
        _world.CurrentEnergy(_world.Get(userId)).value += match.Settings().requiredEnergy;
}

/// Books exactly what the client's result page works out for itself.
Rewards Matches::Book(const Match& match, Side side) {
    const Run& run = match.State();
    const Seat& seat = match.SeatOf(side);
    const bool friendly = run.kind == MatchKind::Friendly;

    Rewards rewards = seat.won ? match.Settings().Winner(match.Rules().MoveIndex()) : match.Settings().loser;
    if (!seat.won && (run.finishType == FinishType::GaveUp || run.finishType == FinishType::LeftApp))
        rewards.xp = 0;
    // The client compares the limit with a count that includes this match.
    const int friendlyToday = _archive.FriendlyMatchesOnDayOf(run.endedAt, seat.userId) + 1;
    // With a limit of 3, the day's second friendly match counts 2 and is paid; the third counts 3
    // and is not. It is still booked below as a match, with its words.
    if (friendly && friendlyToday >= _world.economy.rewardedFriendlyMatchesPerDay)
        rewards = {};

    // Refused attempts are in the history too, hence the test for `accepted`.
    const auto words = std::ranges::count_if(
        match.Rules().History(), [side](const Attempt& attempt) { return attempt.accepted && attempt.side == side; });
    _world.BookMatch(_world.Get(seat.userId),
                     {.won = seat.won, .friendly = friendly, .rewards = rewards, .words = static_cast<int>(words)});
    return rewards;
}

} // namespace DevServer
