#pragma once

#include "devserver/core/Replies.h"
#include "devserver/core/Topic.h"
#include "devserver/match/Archive.h"
#include "devserver/match/BoardShape.h"
#include "devserver/match/run/PracticeOpponent.h"
#include "devserver/match/socket/Channel.h"

#include <list>
#include <random>

namespace DevServer {

class Call;
struct Account;
struct Rewards;

/// Matchmaking, the running matches and their socket, and the booking of their results.
class Matches : public Topic, private MatchObserver {
public:
    explicit Matches(World& world);

    /// Overrides how the practice opponent plays, from its next word on.
    std::optional<Skill> opponentSkill;
    /// How every fetched board answers; the seed picks it, so that clients meet both.
    BoardShape boardShape;
    /// Called after a match with a winner has been booked.
    std::vector<std::function<void(const Match&)>> resultListeners;

    void AddRoutes(Router& router) override;
    void Tick() override;
    void Save(Json& state) const override { _archive.Save(state); }
    void Load(const Json& state) override { _archive.Load(state); }

    std::unique_ptr<Socket> Connect(SocketPeer peer) { return _channel.Connect(std::move(peer)); }
    const QStringList& SocketFaults() const { return _channel.Faults(); }
    const Archive& Played() const { return _archive; }

    /// Joins a waiting player or starts to wait. Null when the player lacks the energy.
    Match* Queue(Account& player);
    Match& StartFriendly(int hostId, int guestId);

    Match* Find(int gameId);
    /// The player's newest match since the server started, or null.
    Match* LatestOf(int userId);
    /// The same, but only while it is not finished.
    Match* RunningOf(int userId);

    /// A player in the tutorial meets only a gentle practice opponent, and pays neither energy nor coins.
    void SetInTutorial(int userId, bool inTutorial);

    /// The matches held whole: those running, and each player's newest.
    std::size_t Held() const { return _tables.size(); }

private:
    struct Table {
        Match match;
        PracticeOpponent opponent = {};
        /// The players who get their energy back should the match never begin.
        std::vector<int> payers = {};
        /// Whether the practice opponent polls the board while it waits, as the rival's client does.
        bool opponentPolls = false;
        qint64 polledAt = 0;
    };

    Table& Open(MatchKind kind, int userId);
    void ForgetSettled();
    void AbandonRunning(int userId);
    void Tick(Table& table);
    void PollAsTheOpponent(Table& table);
    int PickOpponent(const Account& player);

    void Finished(const Match& match) override;
    void Answer(const Match& match, const Message& message, Verdict verdict) override;
    void RefundEnergy(const Match& match);
    Rewards Book(const Match& match, Side side);

    Match* OwnMatch(const Call& call);
    /// Now and then only what a fetched board must name, as a real server may send it.
    Json Board(Json run, bool withHistory);
    Response BoardReply(const Json& run, bool withHistory);
    Response StartGame(const Call& call);
    Response FetchBoard(const Call& call);
    Response ReportTimeOut(const Call& call);
    Response SetPaused(const Call& call, bool paused);

    World& _world;
    Channel _channel;
    Archive _archive;
    /// Newest first.
    std::list<Table> _tables;
    std::set<int> _inTutorial;
    /// Draws apart from the world's, so that the shape of an answer changes nothing else that a seed decides.
    std::mt19937 _shapes;
};

} // namespace DevServer
