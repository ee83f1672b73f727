#pragma once

#include "devserver/core/Json.h"
#include "devserver/core/Topic.h"

#include <array>
#include <map>

namespace DevServer {

class Match;
class Matches;
class World;
struct Account;

constexpr std::size_t MedalKinds = 5;

/// What a player's card shows beyond the account's own counts.
struct Career {
    int seasonWins = 0;
    int words = 0;
    int longWords = 0;
    QString longestWord;
    int bestSeasonRank = 0;
    /// The tiers earned of each kind. A medal is kept when its counter falls again.
    std::array<int, MedalKinds> medals{};
};

/// Statistics and medals.
class Careers : public Topic {
public:
    Careers(World& world, Matches& matches);

    void AddRoutes(Router& router) override;
    void Populate() override;
    void Save(Json& state) const override;
    void Load(const Json& state) override;

    void NoteSeasonRank(int userId, int rank);
    void BeginSeason(const Account& account);

private:
    void Record(const Match& match);
    void AwardMedals(Account& account);
    Json Medals(const Account& account);
    Json Honors(const Account& account);

    World& _world;
    std::map<int, Career> _careers;
};

} // namespace DevServer
