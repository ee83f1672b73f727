/*
 * Runs one match's life: it seats the players, keeps the match's clock, acts for silent players
 * and records the end. `Handle` and `Say` lead each message to `Apply`, and the observer gets the
 * answer after the state has changed. `Tick` has to be called regularly, since no deadline is
 * noticed without it. Deadlines are measured on `Clock`, so they stand still while the match is
 * paused.
 */
#include "devserver/match/run/Match.h"

#include "devserver/core/World.h"

namespace DevServer {
namespace {

constexpr int KeyBytes = 24;
constexpr qint64 ReadyDeadline = 30 * Second;
/// Long enough for the player's own report of a time-out to arrive first.
constexpr qint64 SilenceGrace = 5 * Second;

} // namespace

Match::Match(World& world, MatchObserver& observer, MatchKind kind, int firstUserId)
    : _world(world), _observer(observer), _run{.id = world.NextId(),
                                               .kind = kind,
                                               .key = QByteArray::fromHex(world.RandomHex(2 * KeyBytes).toLatin1()),
                                               .seats = {{.userId = firstUserId}}},
      _game(static_cast<std::uint32_t>(world.Random()())), _phaseBeganAt(world.Now()) {}

const MatchSettings& Match::Settings() const {
    return _world.economy.Match(_run.kind == MatchKind::Friendly);
}

// While only one seat is taken, front and back are the same seat, so a stranger still gets
// nothing.
std::optional<Side> Match::SideOf(int userId) const {
    if (_run.seats.front().userId == userId)
        return Side::Red;
    return _run.seats.back().userId == userId ? std::optional(Side::Blue) : std::nullopt;
}

// With 200 ms of earlier pauses, a pause at 1000 holds this at 800; resuming at 1500 raises
// `_pausedFor` to 700, and the clock goes on from 800.
qint64 Match::Clock() const {
    return _run.pausedAt.value_or(_world.Now()) - _pausedFor;
}

// Negative while time remains; before the timer starts it is the whole allowance below zero.
qint64 Match::Overrun() const {
    return TimeSpent() - Settings().TurnSeconds(_game.MoveIndex()) * Second;
}

void Match::SeatRival(int userId) {
    _run.seats.push_back({.userId = userId, .ready = _world.Get(userId).IsInhabitant()});
    // Restarted so that the time spent searching does not count towards `ReadyDeadline`.
    _phaseBeganAt = Clock();
}

Verdict Match::Handle(const Message& message) {
    const Verdict verdict = Apply(message);
    _observer.Answer(*this, message, verdict);
    return verdict;
}

Verdict Match::Say(int userId, MessageType type, std::vector<int> cells, QString content) {
    return Handle({type, userId, _game.MoveIndex(), std::move(cells), std::move(content)});
}

void Match::Pause() {
    if (!_run.pausedAt)
        _run.pausedAt = _world.Now();
}

void Match::Resume() {
    if (_run.pausedAt)
        _pausedFor += _world.Now() - *_run.pausedAt;
    _run.pausedAt.reset();
}

void Match::Abandon(int userId) {
    Leave(SideOf(userId).value(), FinishType::LeftApp);
    _observer.Answer(*this, {MessageType::FastExit, userId, _game.MoveIndex()}, Verdict::Success);
}

void Match::Tick() {
    if (_run.IsFinished() || _run.seats.size() < 2)
        return;
    if (!_run.HasBegun()) {
        // If neither side is ready, red is the one abandoned; either way the match ends as
        // `NotStarted` without a winner.
        if (PhaseAge() >= ReadyDeadline)
            Abandon(SeatOf(SeatOf(Side::Red).ready ? Side::Blue : Side::Red).userId);
    } else if (!_run.timerStartedAt) {
        if (PhaseAge() >= Settings().startTimerDeadlineSeconds * Second)
            Say(OnTurn().userId, MessageType::StartTimer);
    } else if (Overrun() >= SilenceGrace) {
        Say(OnTurn().userId, MessageType::TimeOut);
    }
}

void Match::BeginTurn() {
    _phaseBeganAt = Clock();
    _run.timerStartedAt.reset();
    _run.hint.clear();
    _run.incorrectWord.clear();
}

void Match::Leave(Side side, FinishType type) {
    if (_run.HasBegun())
        Finish(type, Rival(side));
    else
        Finish(_run.seats.size() < 2 ? FinishType::NotMatched : FinishType::NotStarted, std::nullopt);
}

void Match::Finish(FinishType type, std::optional<Side> winner) {
    // The first end stands: a player who leaves after the winning word changes nothing.
    if (_run.IsFinished())
        return;
    _run.finishType = type;
    _run.endedAt = _world.Now();
    if (winner)
        SeatOf(*winner).won = true;
    _observer.Finished(*this);
}

} // namespace DevServer
