#pragma once

#include "devserver/match/rules/Game.h"
#include "devserver/match/run/Message.h"
#include "devserver/match/run/Run.h"

namespace DevServer {

class Match;
class World;
struct MatchSettings;

class MatchObserver {
public:
    virtual ~MatchObserver() = default;

    /// Called once, before the answer that tells the players of the end.
    virtual void Finished(const Match& match) = 0;
    virtual void Answer(const Match& match, const Message& message, Verdict verdict) = 0;
};

/// One match from the search for a rival to its end: whose word counts when, the clocks and the prices.
class Match {
public:
    Match(World& world, MatchObserver& observer, MatchKind kind, int firstUserId);

    const Run& State() const { return _run; }
    const Game& Rules() const { return _game; }
    const MatchSettings& Settings() const;
    std::optional<Side> SideOf(int userId) const;
    const Seat& SeatOf(Side side) const { return _run.seats.at(static_cast<std::size_t>(side)); }
    const Seat& OnTurn() const { return SeatOf(_game.OnTurn()); }

    /// The world's time without the pauses of this match.
    qint64 Clock() const;
    /// Since the search, the wait for readiness or the present turn began.
    qint64 PhaseAge() const { return Clock() - _phaseBeganAt; }
    qint64 TimeSpent() const { return _run.timerStartedAt ? Clock() - *_run.timerStartedAt : 0; }

    void SeatRival(int userId);
    /// Carries out what a player of this match says and has it answered.
    Verdict Handle(const Message& message);
    /// The same for a sender who knows the present move index.
    Verdict Say(int userId, MessageType type, std::vector<int> cells = {}, QString content = {});
    void Pause();
    void Resume();
    /// The player is gone for good, and loses a match that has begun.
    void Abandon(int userId);
    /// Acts for players who have gone silent.
    void Tick();

private:
    Verdict Apply(const Message& message);
    Verdict ApplyOnTurn(const Message& message);
    Verdict MarkReady(Side side);
    Verdict Confirm(const std::vector<int>& cells);
    Verdict BuyHint();
    Verdict BuyTimeReset();
    Verdict BuyShield();
    Verdict TimeOut(qint64 leastOverrun);
    bool Charge(int price);

    Seat& SeatOf(Side side) { return _run.seats.at(static_cast<std::size_t>(side)); }
    qint64 Overrun() const;
    void BeginTurn();
    void Leave(Side side, FinishType type);
    void Finish(FinishType type, std::optional<Side> winner);

    World& _world;
    MatchObserver& _observer;
    Run _run;
    Game _game;
    qint64 _pausedFor = 0;
    qint64 _phaseBeganAt = 0;
};

} // namespace DevServer
