/*
 * Brings players together at tables and keeps each match moving. Queue and StartFriendly open or
 * fill a table, Tick seats an inhabitant where a player has waited too long and plays the
 * inhabitants' turns, and the verdicts of a match leave through Answer to the channel, which in
 * turn looks matches up with Find. New tables go to the front of _tables, and the lookups by
 * player and the clean-up rely on that order.
 */
#include "devserver/match/Matches.h"

#include "devserver/core/World.h"

namespace DevServer {
namespace {

constexpr qint64 TutorialOpponentDelay = 2 * Second;
constexpr int OpponentCandidates = 12;
constexpr qint64 PollInterval = Second;

// One player is seated and the match has not been ended while waiting for a second.
bool IsSearching(const Run& run) {
    return run.seats.size() < 2 && !run.IsFinished();
}

} // namespace

// The seed settles the board's shape for as long as the server runs: 6 gives the envelope, 7 the
// bare run. The channel keeps a pointer to this object, which therefore must stay where it is.
Matches::Matches(World& world)
    : boardShape(world.options.seed % 2 == 0 ? BoardShape::Envelope : BoardShape::Run), _world(world),
      _channel(world, std::bind_front(&Matches::Find, this)), _shapes(world.options.seed) {}

// Null means too little energy. A running match is abandoned before that is known, and a tutorial
// costs nothing.
Match* Matches::Queue(Account& player) {
    AbandonRunning(player.id);
    if (_inTutorial.contains(player.id))
        return &Open(MatchKind::Tutorial, player.id).match;

    // CurrentEnergy first adds the units that have come back. With 3 stored, 2 back and a price of
    // 1, the player goes from 5 to 4 and counts as a payer; compared with the stale 3, the payment
    // would go unnoticed.
    const int energyBefore = _world.CurrentEnergy(player).value;
    if (!_world.SpendEnergy(player, _world.economy.normal.requiredEnergy))
        return nullptr;
    const auto waiting = std::ranges::find_if(_tables, [](const Table& table) {
        return table.match.State().kind == MatchKind::Random && IsSearching(table.match.State());
    });
    const bool joins = waiting != _tables.end();
    Table& table = joins ? *waiting : Open(MatchKind::Random, player.id);
    if (joins)
        table.match.SeatRival(player.id);
    // While the energy is unlimited the value does not drop, so the player is not listed as having
    // paid.
    if (player.energy.value < energyBefore)
        table.payers.push_back(player.id);
    return &table.match;
}

// Takes no energy and lists no payers. Both players leave their running matches before the new one
// is opened.
Match& Matches::StartFriendly(int hostId, int guestId) {
    AbandonRunning(hostId);
    AbandonRunning(guestId);
    Match& match = Open(MatchKind::Friendly, hostId).match;
    match.SeatRival(guestId);
    return match;
}

Match* Matches::Find(int gameId) {
    const auto found = std::ranges::find(_tables, gameId, [](const Table& table) { return table.match.State().id; });
    return found == _tables.end() ? nullptr : &found->match;
}

// The newest match comes first in the list, so the first hit is the latest, finished or not.
Match* Matches::LatestOf(int userId) {
    const auto found =
        std::ranges::find_if(_tables, [userId](const Table& table) { return table.match.SideOf(userId).has_value(); });
    return found == _tables.end() ? nullptr : &found->match;
}

Match* Matches::RunningOf(int userId) {
    const auto found = std::ranges::find_if(_tables, [userId](const Table& table) {
        return table.match.SideOf(userId) && !table.match.State().IsFinished();
    });
    return found == _tables.end() ? nullptr : &found->match;
}

void Matches::SetInTutorial(int userId, bool inTutorial) {
    if (inTutorial)
        _inTutorial.insert(userId);
    else
        _inTutorial.erase(userId);
}

void Matches::Tick() {
    for (Table& table : _tables) {
        if (!table.match.State().IsFinished())
            Tick(table);
    }
}

void Matches::Tick(Table& table) {
    Match& match = table.match;
    const Run& run = match.State();
    const bool isTutorial = run.kind == MatchKind::Tutorial;
    // A tutorial gets its opponent after two seconds, other searches after the delay that the
    // economy sets.
    const qint64 patience = isTutorial ? TutorialOpponentDelay : _world.economy.practiceOpponentDelaySeconds * Second;
    if (IsSearching(run) && match.PhaseAge() >= patience)
        match.SeatRival(PickOpponent(_world.Get(run.seats.front().userId)));
    // A set opponentSkill overrides both defaults, the tutorial's too.
    if (run.HasBegun() && _world.Get(match.OnTurn().userId).IsInhabitant())
        table.opponent.Tick(match, opponentSkill.value_or(isTutorial ? Skill::Gentle : Skill::Casual), _world.Random());
    else if (table.opponentPolls && run.HasBegun())
        PollAsTheOpponent(table);
    match.Tick();
}

// Reached when it is not an inhabitant's turn, and does nothing unless the second seat is an
// inhabitant's. It speaks at most once per PollInterval.
void Matches::PollAsTheOpponent(Table& table) {
    const int opponentId = table.match.State().seats.back().userId;
    if (!_world.Get(opponentId).IsInhabitant() || _world.Now() < table.polledAt + PollInterval)
        return;
    table.polledAt = _world.Now();
    table.match.Say(opponentId, MessageType::FetchData);
}

// The new table is in the list before ForgetSettled runs, so the player's previous match no longer
// counts as the newest and can go. Someone who joins a waiting table opens none, and their old
// match stays until the next call.
Matches::Table& Matches::Open(MatchKind kind, int userId) {
    Table& table = _tables.emplace_front(Table{Match(_world, *this, kind, userId)});
    ForgetSettled();
    // Its answers reach the player, on whose turn they must settle nothing.
    table.opponentPolls = kind == MatchKind::Random && std::bernoulli_distribution()(_shapes);
    return table;
}

// A finished match that is no player's newest is answered from the archive, as after a restart; what it held while it
// ran goes, or a server that runs for long grows by every match. An inhabitant's newest is of no use to anyone.
void Matches::ForgetSettled() {
    // The players whose newest table has been passed. If player 7 sits at table 9 and, further
    // back, at the finished table 5, then 9 puts 7 in the set and 5 is erased, unless it is the
    // newest of its other player.
    std::set<int> passed;
    for (auto table = _tables.begin(); table != _tables.end();) {
        bool newest = false;
        // `|=` looks at both seats even when the first has settled the answer. Stopping early
        // would leave the second player out of the set, and an older match of theirs would be kept
        // as the newest.
        for (const Seat& seat : table->match.State().seats)
            newest |= !_world.Get(seat.userId).IsInhabitant() && passed.insert(seat.userId).second;
        table = newest || !table->match.State().IsFinished() ? std::next(table) : _tables.erase(table);
    }
}

void Matches::AbandonRunning(int userId) {
    // An inhabitant plays any number of matches at once.
    if (Match* match = RunningOf(userId); match && !_world.Get(userId).IsInhabitant())
        match->Abandon(userId);
}

/// Of a few inhabitants, the one nearest to the player in experience.
int Matches::PickOpponent(const Account& player) {
    std::vector<const Account*> inhabitants;
    for (const auto& [id, account] : _world.accounts) {
        if (account.IsInhabitant())
            inhabitants.push_back(&account);
    }
    std::vector<const Account*> candidates;
    // Drawing at random first keeps a player from meeting the same nearest inhabitant each time.
    // With fewer than twelve, all are candidates.
    std::ranges::sample(inhabitants, std::back_inserter(candidates), OpponentCandidates, _world.Random());
    const auto gap = [&player](const Account* other) { return std::abs(other->xp - player.xp); };
    // For a player with 500 XP, a candidate with 530 beats one with 450, as 30 is less than 50.
    // The world must have at least one inhabitant, because the minimum of an empty range is
    // undefined.
    return std::ranges::min(candidates, {}, gap)->id;
}

void Matches::Answer(const Match& match, const Message& message, Verdict verdict) {
    _channel.Answer(match, message, verdict);
}

} // namespace DevServer
